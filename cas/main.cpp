// SPDX-License-Identifier: GPL-3.0-or-later
// krivella-cas: the program's algebra worker. Reads requests on its standard input and answers
// each on its standard output, as study/exact_request.h describes; a text that is no request is
// answered "refused". Giac writes to both standard streams on its own, so both are sent to
// /dev/null (standard error to the file KRIVELLA_CAS_LOG names, when it is set) and the answers
// go to a copy of the first standard output.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cas/giac_study.h"

namespace {

// Leaks of Giac's end in a failed allocation, which the program sees as a crash and restarts.
constexpr rlim_t kMostMemory = rlim_t(1) << 31;

void Answer(int out, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(out, text.data() + written, text.size() - written);
        if (n <= 0) {
            std::_Exit(1);
        }
        written += std::size_t(n);
    }
}

}  // namespace

int main() {
    const int out = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    const char* log = std::getenv("KRIVELLA_CAS_LOG");
    const int err = log != nullptr ? open(log, O_WRONLY | O_CREAT | O_APPEND, 0644) : null;
    if (out < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 ||
        dup2(err >= 0 ? err : null, STDERR_FILENO) < 0) {
        return 1;
    }
    const rlimit memory{kMostMemory, kMostMemory};
    setrlimit(RLIMIT_AS, &memory);

    std::ios::sync_with_stdio(false);
    RequestReader reader;
    // After a line that is no part of a request, the rest of it up to its "end": one answer for
    // each request, whatever it holds.
    bool skipping = false;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (skipping || line.size() > kMostLineLength || !reader.Take(line)) {
            skipping = line != "end";
            if (!skipping) {
                ExactAnswer refused;
                refused.refused = "not a request";
                Answer(out, AnswerText(refused));
                reader = RequestReader();
            }
            continue;
        }
        if (reader.Whole()) {
            Answer(out, AnswerText(StudyWithGiac(reader.Request())));
            reader = RequestReader();
        }
    }
    return 0;
}
