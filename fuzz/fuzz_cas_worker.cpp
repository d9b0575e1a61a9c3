// SPDX-License-Identifier: GPL-3.0-or-later
// Random trees through the algebra worker with a short limit: the worker answers, refuses or is
// given up on, and every exact value the study then shows passes its check against the function.
// The worker is the one built by the ordinary build (KRIVELLA_CAS_WORKER), not instrumented.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "expr/evaluate.h"
#include "study/exact_request.h"
#include "study/expression_study.h"
#include "study/typed_study.h"

namespace {

// Turns the fuzzer's bytes into a function tree, sends the study's request for it to a child
// process over a pipe, and tests the values made from the answer by evaluating the tree in
// doubles. An input that yields no request or no answer ends quietly; a failed check prints the
// exchange and aborts. The child is kept from one input to the next, and once stopped it is
// replaced at the next request. The request text is stored before it is sent, because the reports
// of a failed check and of a crashed child both print it.
constexpr int kLimitMs = 500;
constexpr std::size_t kMostNodes = 12;

// One worker, started again whenever it dies or overruns.
class Worker {
  public:
    explicit Worker(const std::string* asked) : asked_(asked) {}
    ~Worker() { Stop(); }

    // The answer's text, or nothing when the worker overran or died.
    std::optional<std::string> Ask(const std::string& request) {
        if (pid_ <= 0 && !Start()) {
            std::fprintf(stderr, "cannot start %s\n", KRIVELLA_CAS_WORKER);
            std::abort();
        }
        // A short write counts as a failure: the child would hold part of a request, and the next
        // one would run on from it.
        if (write(to_, request.data(), request.size()) != ssize_t(request.size())) {
            Stop();
            return std::nullopt;
        }
        std::string answer;
        // The answer may come in pieces, so the end mark is looked for in the gathered text, where
        // a "done\n" split between two reads is still found.
        while (answer.size() < 5 || answer.compare(answer.size() - 5, 5, "done\n") != 0) {
            pollfd ready{from_, POLLIN, 0};
            // The limit holds for each wait for more bytes, not for the whole answer. The child is
            // stopped on giving up, or its late answer would be read as that to the next request.
            if (poll(&ready, 1, kLimitMs) <= 0) {
                Stop();
                return std::nullopt;
            }
            char buffer[4096];
            const ssize_t n = read(from_, buffer, sizeof buffer);
            if (n <= 0) {
                Stop();
                return std::nullopt;
            }
            answer.append(buffer, std::size_t(n));
        }
        return answer;
    }

  private:
    bool Start() {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            return false;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            execl(KRIVELLA_CAS_WORKER, KRIVELLA_CAS_WORKER, nullptr);
            // Reached only when execl fails. _exit skips the exit handlers and stdio buffers
            // copied from the fuzzer; the parent learns of it by the pipe's end.
            _exit(127);
        }
        // The parent drops its copies of the child's ends. With out[1] still open here, read would
        // not report the end of output when the child dies.
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
        return pid_ > 0;
    }

    void Stop() {
        if (pid_ > 0) {
            // A child that has already died stays unreaped until waitpid, so the kill changes
            // nothing and the status still names the signal that ended it.
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            // Giac's own crash is the worker's, which the program survives; still worth a look.
            if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
                std::fprintf(stderr, "the worker died of signal %d on:\n%s", WTERMSIG(status),
                             asked_->c_str());
            }
            close(to_);
            close(from_);
        }
        pid_ = -1;
    }

    // Points to the caller's request text, which must outlive the worker: Stop reads it, also from
    // the destructor.
    const std::string* asked_;
    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

// A tree of the nodes the bytes choose, each referring to nodes before it.
FunctionTree TreeOf(const std::uint8_t* data, std::size_t size) {
    FunctionTree tree;
    tree.text = "f";
    tree.rounding = Rounding::Double;
    // Three bytes make a node and a remainder is ignored: 7 bytes give 2 nodes.
    for (std::size_t i = 0; i + 2 < size && tree.nodes.size() < kMostNodes; i += 3) {
        const int count = int(tree.nodes.size());
        // The remainder keeps a link below the new node's own index, so the tree has no cycles:
        // with 3 nodes made, byte 7 gives node 1.
        const auto pick = [count](std::uint8_t b) { return count == 0 ? 0 : b % count; };
        Node n;
        switch (data[i] % 7) {
            case 0:
                n.kind = NodeKind::Number;
                // The divisor runs from 1 to 8, so fractions come up too: bytes 131 and 1 give 3 /
                // 2 = 1.5.
                n.value = (int(data[i + 1]) - 128) / double(1 + data[i + 2] % 8);
                break;
            case 1:
                n.kind = NodeKind::Letter;
                n.letter = data[i + 1] % 3 == 0 ? data[i + 2] % kParameterCount : kArgumentLetter;
                break;
            case 2:
                n.kind = count ? NodeKind::Negate : NodeKind::Letter;
                n.first = pick(data[i + 1]);
                break;
            case 3:
                n.kind = count ? NodeKind::Operation : NodeKind::Letter;
                n.symbol = "^/*+-"[data[i + 1] % 5];
                // The school reading's power, besides the calculator's.
                if (count > 0 && data[i + 2] % 11 == 0) {
                    n.kind = NodeKind::Power;
                }
                // The remainder by 5 chose the symbol and the quotient chooses the operand, so one
                // byte serves both: 13 gives '+' and pick(2).
                n.first = pick(data[i + 1] / 5);
                n.second = pick(data[i + 2]);
                break;
            case 4:
                n.kind = count ? NodeKind::Root : NodeKind::Letter;
                n.first = pick(data[i + 1]);
                break;
            case 5:
                n.kind = count ? NodeKind::Function : NodeKind::Letter;
                // Covers the enumerators from 0 to Exp; one added after Exp would not be drawn
                // until this bound is moved.
                n.function = NamedFunction(data[i + 1] % (int(NamedFunction::Exp) + 1));
                n.first = pick(data[i + 2]);
                break;
            default:
                n.kind = count ? NodeKind::Logarithm : NodeKind::Letter;
                n.first = pick(data[i + 1]);
                n.second = pick(data[i + 2]);
                break;
        }
        // A letter is a leaf. The first node needs this most: pick gave it 0, its own index.
        if (n.kind == NodeKind::Letter) {
            n.first = kNoNode;
            n.second = kNoNode;
        }
        if (n.kind == NodeKind::Letter && n.letter == kArgumentLetter) {
            tree.uses_argument = true;
        }
        tree.nodes.push_back(n);
    }
    return tree;
}

// Tells whether a result can be tested by evaluating the function at a single x; the kinds left
// out here are passed over by the checks below.
bool Checkable(const StudyNumber& n) {
    return !std::holds_alternative<Approximate>(n) && !std::holds_alternative<RoundedEnd>(n) &&
           !std::holds_alternative<PiFamily>(n) &&
           !(std::holds_alternative<ExactForm>(n) && UsesEveryInteger(std::get<ExactForm>(n).form));
}

// What was asked and answered, for the report of a failed check.
std::string asked;
std::string answered;

// Aborts rather than returns, so that the fuzzer records the input as a crash.
void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "an exact value failed its check: %s\n%s%s", what, asked.c_str(),
                     answered.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so that a new process is started only after a stop and not for each input.
    static Worker worker(&asked);
    if (size < 3) {
        return 0;
    }
    CurveSource source;
    // A school function, so the curve keeps the tree given (read in doubles, as its are) and
    // does not read "f" again.
    source.family = Family::Function;
    source.expression = "f";
    source.parameters = {2, -1, 0.5, 3};
    source.read.tree = std::make_shared<const FunctionTree>(TreeOf(data, size));
    const std::optional<ExactRequest> request = TypedStudyRequest(source);
    if (!request) {
        return 0;
    }
    asked = RequestText(*request);
    const std::optional<std::string> text = worker.Ask(asked);
    if (!text) {
        return 0;  // given up, as the program gives it up
    }
    answered = *text;
    const std::optional<ExactAnswer> answer = ReadAnswer(*text);
    // An answer that came whole but cannot be read is a failure, unlike one that never came.
    Check(answer.has_value(), "the answer reads back");
    Curve curve;
    curve.source = source;
    const StudyValues v = ExactTypedValues(source, NumericValues(curve), *request, *answer);
    const FunctionTree& tree = *source.read.tree;
    const auto at = [&](double x) { return ValueAt(tree, x, source.parameters); };
    for (const StudyNumber& zero : v.zeros) {
        if (Checkable(zero)) {
            const std::optional<double> y = at(NumberValue(zero));
            // The tolerance grows with x: at a zero of 99, y may be off by less than 1e-4. A zero
            // where the function has no value fails.
            Check(y && std::fabs(*y) < 1e-6 * (1 + std::fabs(NumberValue(zero))), "a zero");
        }
    }
    for (const ExtremumValue& e : v.extrema) {
        if (Checkable(e.x) && Checkable(e.y)) {
            const std::optional<double> y = at(NumberValue(e.x));
            Check(y && std::fabs(*y - NumberValue(e.y)) <= 1e-6 * (1 + std::fabs(*y)),
                  "an extremum");
        }
    }
    if (v.convexity && !v.convexity->every_integer) {
        // An inflection point is one of the graph, where f is continuous: its steps to either
        // side shrink with them, however steep (∛x at 0).
        for (const StudyNumber& x : v.convexity->inflections) {
            if (Checkable(x)) {
                const double p = NumberValue(x);
                const std::optional<double> y = at(p);
                bool continuous = y.has_value();
                for (const double side : {-1.0, 1.0}) {
                    // The near step is 1e-4 of the far one. For ∛x at 0 the changes are about
                    // 0.002 and 0.046, well under half; across a jump both are about the jump's
                    // size, and the check fails.
                    const double h = side * 1e-4 * (1 + std::fabs(p));
                    const std::optional<double> far = at(p + h);
                    const std::optional<double> near = at(p + h * 1e-4);
                    continuous = continuous && far && near &&
                                 std::fabs(*near - *y) <=
                                     0.5 * std::fabs(*far - *y) + 1e-6 * (1 + std::fabs(*y));
                }
                Check(continuous, "an inflection point");
            }
        }
        // Convex down lies below its chords, up above them, inside each interval.
        for (const auto& [intervals, down] :
             {std::pair{&v.convexity->down, true}, std::pair{&v.convexity->up, false}}) {
            for (const IntervalValue& i : *intervals) {
                double a = NumberValue(i.from);
                double b = NumberValue(i.to);
                // An infinite end is accepted, as the next step replaces it; a finite end that is
                // not checkable leaves the interval out.
                if ((!Checkable(i.from) && !std::isinf(a)) ||
                    (!Checkable(i.to) && !std::isinf(b))) {
                    continue;
                }
                // Cuts an unbounded interval to a length of 2, a first, since b is then counted
                // from it: (-∞, 3) becomes (1, 3), and the whole line (-1, 1).
                a = std::isinf(a) ? (std::isinf(b) ? -1 : b - 2) : a;
                b = std::isinf(b) ? a + 2 : b;
                // Probes the middle and the two quarter points, never the ends, where the function
                // may have no value: (1, 3) is tried at 1.5, 2 and 2.5.
                const double m = (a + b) / 2;
                const double h = (b - a) / 4;
                const std::optional<double> y = at(m);
                const std::optional<double> left = at(m - h);
                const std::optional<double> right = at(m + h);
                if (!y || !left || !right || !std::isfinite(*left + *right + *y)) {
                    continue;
                }
                const double chord = (*left + *right) / 2;
                // Lets a straight stretch pass despite rounding. For x² on (1, 3) the chord gives
                // 4.25 against y = 4, so it counts as convex down.
                const double slack = 1e-6 * (1 + std::fabs(chord) + std::fabs(*y));
                Check(down ? *y <= chord + slack : *y >= chord - slack, "a convexity interval");
            }
        }
    }
    for (const AsymptoteValue& a : v.asymptotes) {
        if (std::string(a.name) == "x" && Checkable(a.at)) {
            const std::optional<double> y = at(NumberValue(a.at));
            // A pole rounded to a double may still give a value, but a huge one: tan at the double
            // nearest π/2 is about 1.6e16.
            Check(!y || std::fabs(*y) > 1e6, "a vertical asymptote");
        }
    }
    return 0;
}
