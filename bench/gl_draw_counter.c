/* Counts the GL draw calls and texture binds of every frame from outside the game: preloaded into the
 * game's process (LD_PRELOAD), it stands in front of the GL library's glDrawElements, glDrawArrays and
 * glBindTexture and writes one line a frame, "draws binds", at each SDL_GL_SwapWindow into the file
 * named by GL_DRAW_COUNTER_OUT. The game is not changed or rebuilt for it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef unsigned int GLenum;
typedef unsigned int GLuint;
typedef int GLint;
typedef int GLsizei;

static long draws, binds;
static FILE* out;

static void* next(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "gl_draw_counter: no %s to stand in front of\n", name);
        abort();
    }
    return f;
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static void (*real)(GLenum, GLsizei, GLenum, const void*);
    if (!real) real = (void (*)(GLenum, GLsizei, GLenum, const void*))next("glDrawElements");
    ++draws;
    real(mode, count, type, indices);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static void (*real)(GLenum, GLint, GLsizei);
    if (!real) real = (void (*)(GLenum, GLint, GLsizei))next("glDrawArrays");
    ++draws;
    real(mode, first, count);
}

void glBindTexture(GLenum target, GLuint texture) {
    static void (*real)(GLenum, GLuint);
    if (!real) real = (void (*)(GLenum, GLuint))next("glBindTexture");
    ++binds;
    real(target, texture);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))next("SDL_GL_SwapWindow");
    if (!out) {
        const char* file = getenv("GL_DRAW_COUNTER_OUT");
        out = fopen(file ? file : "/dev/stderr", "w");
    }
    if (out) {
        fprintf(out, "%ld %ld\n", draws, binds);
        fflush(out);
    }
    draws = binds = 0;
    real(window);
}
