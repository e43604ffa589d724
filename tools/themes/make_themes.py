#!/usr/bin/env python3
"""Writes the five window themes: assets/Skins/<Name>.qss and the small pictures they use
(check marks, radio dots, arrows) in assets/Skins/images/.

Every theme is one palette poured into one template, so all five draw the same controls:
a ticked box shows a tick, a spin or time field shows arrows, a disabled control is
greyed, and every text meets a 4.5:1 contrast with its background (checked here).
Run from the repository root:  python3 tools/themes/make_themes.py
"""
import os
import sys

THEMES = {
    "Office2007 Blue": dict(key="office2007", text="#15294b", window="#dce7f5", window2="#c5d8ef",
                            light="#eef3fa", button1="#e4edf8", button2="#c9dcf2", border="#8db2e3",
                            accent="#2f6db5", accent_text="#ffffff", hot="#ffd56b", base="#ffffff",
                            radius=3),
    "Shine": dict(key="shine", text="#1f2a33", window="#f4f6f8", window2="#dfe4ea", light="#fbfcfd",
                  button1="#ffffff", button2="#e3e9ef", border="#b8c4cf", accent="#0b7494",
                  accent_text="#ffffff", hot="#9bdcee", base="#ffffff", radius=6),
    "Beijing": dict(key="beijing", text="#3a140c", window="#f6ead7", window2="#e9cfa8",
                    light="#fbf2e4", button1="#f8e4c2", button2="#e8c48c", border="#c08a54",
                    accent="#a3211b", accent_text="#fff4d6", hot="#e0a526", base="#fffaf1",
                    radius=2),
    "Office2010 Blue": dict(key="office2010", text="#1e2b3c", window="#e9eef5", window2="#d5dfec",
                            light="#f5f8fb", button1="#f3f6fa", button2="#dce5f0", border="#a9bcd5",
                            accent="#2f64a8", accent_text="#ffffff", hot="#fbd46b", base="#ffffff",
                            radius=3),
    "MacOS2": dict(key="macos2", text="#1d1d1f", window="#ececec", window2="#dcdcdc",
                   light="#f6f6f6", button1="#fdfdfd", button2="#e6e6e6", border="#b5b5b5",
                   accent="#1857c2", accent_text="#ffffff", hot="#a9c8fb", base="#ffffff",
                   radius=7),
}

# Disabled controls: the same grey on every theme, clearly paler than enabled text but
# still readable, on a background that is clearly not an input field's.
DISABLED_TEXT = "#626262"
DISABLED_BASE = "#e4e4e4"
DISABLED_MARK = "#8a8a8a"


def luminance(colour):
    def channel(c):
        c = c / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


SVG = {
    # A tick drawn in the mark colour on a 12 x 12 indicator.
    "check": '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">'
             '<path d="M2 6.2 L4.8 9 L10 2.8" fill="none" stroke="{c}" stroke-width="2.2" '
             'stroke-linecap="round" stroke-linejoin="round"/></svg>',
    "radio": '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">'
             '<circle cx="6" cy="6" r="3" fill="{c}"/></svg>',
    "up": '<svg xmlns="http://www.w3.org/2000/svg" width="9" height="6" viewBox="0 0 9 6">'
          '<path d="M0.5 5.5 L4.5 0.8 L8.5 5.5 Z" fill="{c}"/></svg>',
    "down": '<svg xmlns="http://www.w3.org/2000/svg" width="9" height="6" viewBox="0 0 9 6">'
            '<path d="M0.5 0.5 L4.5 5.2 L8.5 0.5 Z" fill="{c}"/></svg>',
    "right": '<svg xmlns="http://www.w3.org/2000/svg" width="6" height="9" viewBox="0 0 6 9">'
             '<path d="M0.5 0.5 L5.2 4.5 L0.5 8.5 Z" fill="{c}"/></svg>',
}

TEMPLATE = """/* {name}: a look of our own for every window of the world clock.
   Written by tools/themes/make_themes.py; edit the palette there, not this file. */
QWidget {{
    color: {text};
    background-color: {window};
    selection-background-color: {accent};
    selection-color: {accent_text};
}}
QWidget:disabled {{ color: {disabled_text}; }}
QMainWindow, QDialog {{
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {window}, stop:1 {window2});
}}
QMenuBar {{
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {light}, stop:1 {window});
    border-bottom: 1px solid {border};
}}
QMenuBar::item {{ background: transparent; color: {text}; padding: 3px 8px; }}
QMenuBar::item:selected {{ background: {accent}; color: {accent_text}; border-radius: {radius}px; }}
QMenu {{ background: {light}; color: {text}; border: 1px solid {border}; padding: 3px; }}
QMenu::item {{ padding: 4px 24px 4px 28px; border-radius: {radius}px; }}
QMenu::item:selected {{ background: {accent}; color: {accent_text}; }}
QMenu::item:disabled {{ color: {disabled_text}; }}
QMenu::icon {{ padding-left: 4px; }}
QMenu::indicator {{ width: 12px; height: 12px; padding-left: 6px; }}
QMenu::indicator:non-exclusive:checked {{ image: url(skin:images/{key}-check.svg); }}
QMenu::indicator:non-exclusive:checked:selected {{ image: url(skin:images/{key}-check-selected.svg); }}
QMenu::indicator:exclusive:checked {{ image: url(skin:images/{key}-radio.svg); }}
QMenu::indicator:exclusive:checked:selected {{ image: url(skin:images/{key}-radio-selected.svg); }}
QMenu::right-arrow {{ image: url(skin:images/{key}-right.svg); width: 6px; height: 9px; padding-right: 6px; }}
QMenu::separator {{ height: 1px; background: {border}; margin: 3px 6px; }}
QToolButton {{
    background: transparent;
    border: 1px solid transparent;
    border-radius: {radius}px;
    padding: 2px;
}}
QToolButton:hover {{
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {button1}, stop:1 {button2});
    border: 1px solid {border};
}}
QToolButton:checked, QToolButton:pressed {{
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {button2}, stop:1 {hot});
    border: 1px solid {accent};
}}
QPushButton {{
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {button1}, stop:1 {button2});
    border: 1px solid {border};
    border-radius: {radius}px;
    padding: 3px 10px;
    min-height: 18px;
}}
QPushButton:hover {{ border-color: {accent}; }}
QPushButton:pressed, QPushButton:checked {{ background: {button2}; }}
QPushButton:disabled {{ background: {disabled_base}; border-color: {disabled_mark}; }}
QPushButton:default {{ border: 2px solid {accent}; }}
QLineEdit, QAbstractSpinBox, QComboBox, QKeySequenceEdit, QPlainTextEdit, QTextEdit {{
    background: {base};
    border: 1px solid {border};
    border-radius: {radius}px;
    padding: 2px 4px;
}}
QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus, QPlainTextEdit:focus, QTextEdit:focus {{
    border-color: {accent};
}}
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled, QPlainTextEdit:disabled,
QTextEdit:disabled, QLineEdit:read-only {{
    background: {disabled_base};
    border-color: {disabled_mark};
}}
QAbstractSpinBox {{ padding-right: 18px; }}
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {{
    subcontrol-origin: border;
    width: 16px;
    border-left: 1px solid {border};
    background: {button1};
}}
QAbstractSpinBox::up-button {{ subcontrol-position: top right; border-top-right-radius: {radius}px; }}
QAbstractSpinBox::down-button {{ subcontrol-position: bottom right; border-bottom-right-radius: {radius}px; }}
QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover {{ background: {hot}; }}
QAbstractSpinBox::up-arrow {{ image: url(skin:images/{key}-up.svg); width: 9px; height: 6px; }}
QAbstractSpinBox::down-arrow {{ image: url(skin:images/{key}-down.svg); width: 9px; height: 6px; }}
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off {{
    image: url(skin:images/{key}-up-disabled.svg);
}}
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off {{
    image: url(skin:images/{key}-down-disabled.svg);
}}
QComboBox {{ padding-right: 20px; }}
QComboBox::drop-down {{
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 18px;
    border-left: 1px solid {border};
    background: {button1};
    border-top-right-radius: {radius}px;
    border-bottom-right-radius: {radius}px;
}}
QComboBox::down-arrow {{ image: url(skin:images/{key}-down.svg); width: 9px; height: 6px; }}
QComboBox::down-arrow:disabled {{ image: url(skin:images/{key}-down-disabled.svg); }}
QComboBox QAbstractItemView {{
    background: {base};
    color: {text};
    border: 1px solid {border};
    selection-background-color: {accent};
    selection-color: {accent_text};
}}
QListWidget, QTreeWidget, QTableWidget, QListView, QTreeView, QTableView {{
    background: {base};
    alternate-background-color: {light};
    border: 1px solid {border};
    gridline-color: {border};
}}
QListWidget:disabled, QTreeWidget:disabled, QTableWidget:disabled, QListView:disabled,
QTreeView:disabled, QTableView:disabled {{
    background: {disabled_base};
    border-color: {disabled_mark};
}}
QHeaderView::section {{
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {button1}, stop:1 {button2});
    color: {text};
    border: 0;
    border-right: 1px solid {border};
    border-bottom: 1px solid {border};
    padding: 3px 6px;
}}
QTabWidget::pane {{ border: 1px solid {border}; background: {base}; border-radius: {radius}px; }}
QTabBar::tab {{
    background: {button2};
    border: 1px solid {border};
    border-bottom: 0;
    padding: 5px 14px;
    border-top-left-radius: {radius}px;
    border-top-right-radius: {radius}px;
}}
QTabBar::tab:selected {{ background: {base}; color: {accent}; }}
QGroupBox {{ border: 1px solid {border}; border-radius: {radius}px; margin-top: 12px; padding-top: 6px; }}
QGroupBox::title {{ subcontrol-origin: margin; left: 8px; padding: 0 3px; color: {text}; }}
QGroupBox::title:disabled {{ color: {disabled_text}; }}
QCheckBox, QRadioButton, QLabel {{ background: transparent; }}
QCheckBox {{ spacing: 6px; }}
QRadioButton {{ spacing: 6px; }}
QCheckBox::indicator, QRadioButton::indicator {{
    width: 12px;
    height: 12px;
    border: 1px solid {border};
    background: {base};
}}
QCheckBox::indicator {{ border-radius: 2px; }}
QRadioButton::indicator {{ border-radius: 7px; }}
QCheckBox::indicator:hover, QRadioButton::indicator:hover {{ border-color: {accent}; }}
QCheckBox::indicator:checked {{ image: url(skin:images/{key}-check.svg); }}
QRadioButton::indicator:checked {{ image: url(skin:images/{key}-radio.svg); }}
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled {{
    background: {disabled_base};
    border-color: {disabled_mark};
}}
QCheckBox::indicator:checked:disabled {{ image: url(skin:images/{key}-check-disabled.svg); }}
QRadioButton::indicator:checked:disabled {{ image: url(skin:images/{key}-radio-disabled.svg); }}
QToolTip {{ background: {light}; color: {text}; border: 1px solid {accent}; padding: 3px; }}
QScrollBar:vertical, QScrollBar:horizontal {{ background: {window}; border: 0; width: 12px; height: 12px; }}
QScrollBar::handle {{ background: {button2}; border: 1px solid {border}; border-radius: 5px; min-height: 24px; min-width: 24px; }}
QScrollBar::add-line, QScrollBar::sub-line {{ width: 0; height: 0; }}
"""


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Skins")
    images = os.path.join(root, "images")
    os.makedirs(images, exist_ok=True)
    failed = False
    for name, p in THEMES.items():
        p = dict(p, name=name, disabled_text=DISABLED_TEXT, disabled_base=DISABLED_BASE,
                 disabled_mark=DISABLED_MARK)
        pairs = [("text/window", p["text"], p["window"]), ("text/window2", p["text"], p["window2"]),
                 ("text/base", p["text"], p["base"]), ("text/button2", p["text"], p["button2"]),
                 ("text/hot", p["text"], p["hot"]), ("accent/base", p["accent"], p["base"]),
                 ("accent_text/accent", p["accent_text"], p["accent"]),
                 ("disabled/disabled_base", DISABLED_TEXT, DISABLED_BASE)]
        for label, fg, bg in pairs:
            ratio = contrast(fg, bg)
            if ratio < 4.5:
                print(f"{name}: {label} contrast {ratio:.2f} < 4.5", file=sys.stderr)
                failed = True
        write(os.path.join(root, name + ".qss"), TEMPLATE.format(**p))
        key = p["key"]
        marks = {"": p["accent"], "-selected": p["accent_text"], "-disabled": DISABLED_MARK}
        for suffix, colour in marks.items():
            write(os.path.join(images, f"{key}-check{suffix}.svg"), SVG["check"].format(c=colour))
            write(os.path.join(images, f"{key}-radio{suffix}.svg"), SVG["radio"].format(c=colour))
        write(os.path.join(images, f"{key}-up.svg"), SVG["up"].format(c=p["text"]))
        write(os.path.join(images, f"{key}-down.svg"), SVG["down"].format(c=p["text"]))
        write(os.path.join(images, f"{key}-up-disabled.svg"), SVG["up"].format(c=DISABLED_MARK))
        write(os.path.join(images, f"{key}-down-disabled.svg"), SVG["down"].format(c=DISABLED_MARK))
        write(os.path.join(images, f"{key}-right.svg"), SVG["right"].format(c=p["text"]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
