// OpenGL ES 2.0 only, so the same drawing code can serve a phone.
#pragma once
#include <GLES2/gl2.h>
