#include "compositorwatch.h"

// Desktop composition is always on from Windows 8 on: layered windows blend with what
// lies below them.
std::unique_ptr<CompositorWatch> MakeCompositorWatch(QObject* parent) {
    return std::make_unique<FixedCompositorWatch>(true, parent);
}
