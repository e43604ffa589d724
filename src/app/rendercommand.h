#pragma once

// `tempora --render FILE --size WxH [...]`: writes the map view to an image file and
// ends, with no window. True when the command line asks for it (or for --help).
bool IsRenderCommand(int argc, char* argv[]);
int RunRenderCommand(int argc, char* argv[]);
