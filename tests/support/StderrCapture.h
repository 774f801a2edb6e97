#pragma once
// What the code under test writes to the standard error while one of these
// lives: the descriptor is pointed at a temporary file and put back on
// Take() or at the end. Unbuffered stderr goes straight to the descriptor,
// so nothing is lost.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

class TStderrCapture {
public:
    TStderrCapture() {
        std::fflush(stderr);
        FFile = std::tmpfile();
        FSaved = dup(STDERR_FILENO);
        if (FFile && FSaved >= 0 && dup2(fileno(FFile), STDERR_FILENO) >= 0) return;
        std::fprintf(stderr, "cannot capture the standard error\n");
        std::abort();
    }
    ~TStderrCapture() { Restore(); }
    TStderrCapture(const TStderrCapture&) = delete;
    TStderrCapture& operator=(const TStderrCapture&) = delete;

    // Ends the capture and returns what was written.
    std::string Take() {
        Restore();
        std::string text;
        if (!FFile) return text;
        std::rewind(FFile);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, FFile)) > 0;) text.append(buffer, n);
        std::fclose(FFile);
        FFile = nullptr;
        return text;
    }

private:
    void Restore() {
        if (FSaved < 0) return;
        std::fflush(stderr);
        dup2(FSaved, STDERR_FILENO);
        close(FSaved);
        FSaved = -1;
    }

    std::FILE* FFile = nullptr;
    int FSaved = -1;
};
