// Runs the program's bench and the bare window's bench in turn, so that whatever else loads the
// machine weighs on both alike, and prints each figure beside the bare window's with their ratio.
//
//   gui_bench_runner PROGRAM BASELINE [--rounds N] [--idle-seconds S] [--idle-repeats N]
//                    [--clicks N] [--click-rounds N]
//
// Start-up is the wall time from fork to the exit that the probe makes at the first painted frame;
// peak memory is the exited process's maximum resident set, as wait4() reports it. Both come from
// the same runs, ordered program-baseline, baseline-program, ... so neither side always goes first.
// The idle runs of the two sides go at the same time; click rounds alternate.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What finish() learns about one exited process. output holds its stdout and stderr together, and
// value() searches it for the probe's figures.
struct Run {
    double wallMs = 0;
    double maxRssMiB = 0;
    std::string output;
};

// A started process that has not been waited for. Each one from spawn() goes through finish()
// once, which closes out and reaps pid.
struct Child {
    pid_t pid = -1;
    int out = -1;
    Clock::time_point started;
};

// args[0] is the path execv() runs, with no search of PATH, and is passed on as argv[0] too. The
// call returns without waiting, so two children can run side by side, as the idle repeats need.
Child spawn(const std::vector<std::string>& args) {
    int pipeFds[2];
    // Close-on-exec keeps the second child of an idle pair from holding the first one's pipe after
    // its exec.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    Child child;
    child.out = pipeFds[0];
    // Taken before fork(), so that wallMs covers the fork and the exec as well as the program's
    // own start.
    child.started = Clock::now();
    child.pid = fork();
    if (child.pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child.pid == 0) {
        // The copies made by dup2() do not carry the close-on-exec flag, so stdout and stderr stay
        // open across the exec.
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);  // Qt's warnings are kept, and shown if the run fails
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The pointers borrow from args, which stays alive in the child until the exec replaces
        // its memory. execv() needs the null at the end to find where the list stops.
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv() fails. The message goes into the pipe, so finish() can print
        // it, and the non-zero status makes finish() end the runner. _exit() skips the flush of
        // stdio buffers copied from the parent.
        std::perror(argv[0]);
        _exit(127);
    }
    // While the parent held a write end, the read loop in finish() would never see end of file.
    close(pipeFds[1]);
    return child;
}

// Blocks until the child has exited. A child that fails ends the whole runner, so callers only
// ever receive runs that succeeded; args serves just to name the command in that message.
Run finish(const Child& child, const std::vector<std::string>& args) {
    Run run;
    char buffer[4096];
    ssize_t got = 0;
    // Reading comes before waiting: a child that filled the pipe would block in its write and
    // never exit. The loop ends once the last write end is closed.
    while ((got = read(child.out, buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<std::size_t>(got));
    close(child.out);
    int status = 0;
    rusage usage{};
    // wait4() gives the resource usage of this one child, where getrusage(RUSAGE_CHILDREN) would
    // give the largest resident set among all children reaped so far.
    if (wait4(child.pid, &status, 0, &usage) != child.pid) {
        std::perror("wait4");
        std::exit(1);
    }
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - child.started).count();
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    // WEXITSTATUS means something only after a normal exit, so a child killed by a signal is
    // caught by the first test. The status printed is the raw wait status: exit code 1 shows as
    // 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string line;
        for (const std::string& a : args)
            line += a + ' ';
        std::fprintf(stderr, "runner: '%s' failed (status %d):\n%s\n", line.c_str(), status, run.output.c_str());
        std::exit(1);
    }
    return run;
}

Run runOnce(const std::vector<std::string>& args) { return finish(spawn(args), args); }

// Reads the number after the first line that starts with the key and a space: "click-cpu-us 41.5"
// gives 41.5 for click-cpu-us. The space keeps a key from matching a longer one that begins with
// it. A missing key ends the runner rather than yielding a zero that would be taken for a
// measurement.
double value(const Run& run, const std::string& key) {
    std::istringstream in(run.output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ' ', 0) == 0)
            return std::atof(line.c_str() + key.size() + 1);
    std::fprintf(stderr, "runner: no '%s' in the probe's output:\n%s\n", key.c_str(), run.output.c_str());
    std::exit(1);
}

// Interpolates linearly between the two sorted values around position q * (n - 1). For 10, 20, 30,
// 40 and q = 0.25 the position is 0.75, which gives 10 + 10 * 0.75 = 17.5. The vector is taken by
// value because it is sorted here, and it must not be empty, since size() - 1 would wrap round.
// When the position is whole, low equals high and nothing is added.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const auto high = static_cast<std::size_t>(std::ceil(at));
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

double median(const std::vector<double>& values) { return quantile(values, 0.5); }

// The middle half of the samples as text: 10, 20, 30, 40 gives "17.50..32.50".
std::string spread(const std::vector<double>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f..%.2f", quantile(values, 0.25), quantile(values, 0.75));
    return text;
}

struct Figure {
    std::string name;
    std::vector<double> program;
    std::vector<double> baseline;
    std::string unit;
    // A ratio to the baseline, or an absolute ceiling on the program's figure, or neither (shown for
    // information).
    std::optional<double> maxRatio;
    // Looked at only when maxRatio is empty.
    std::optional<double> maxValue;
};

void print(const std::vector<Figure>& figures) {
    std::printf("%-44s %12s %12s %8s  %-12s %s\n", "figure (median; interquartile range below)", "program", "baseline",
                "ratio", "target", "");
    for (const Figure& f : figures) {
        // This also keeps median() and spread() from being called on an empty vector, as when
        // --click-rounds 0 leaves both click figures without samples.
        if (f.program.empty() || f.baseline.empty())
            continue;  // not measured in this run
        const double p = median(f.program);
        const double b = median(f.baseline);
        const double ratio = p / b;
        char target[32];
        bool met = true;
        if (f.maxRatio) {
            std::snprintf(target, sizeof target, "<= %.2fx", *f.maxRatio);
            met = ratio <= *f.maxRatio;
        } else if (f.maxValue) {
            std::snprintf(target, sizeof target, "<= %.2f", *f.maxValue);
            met = p <= *f.maxValue;
        } else {
            std::snprintf(target, sizeof target, "(info)");
        }
        std::printf("%-44s %12.3f %12.3f %7.2fx  %-12s %s\n", (f.name + ", " + f.unit).c_str(), p, b, ratio, target,
                    !f.maxRatio && !f.maxValue ? ""
                    : met                      ? "met"
                                               : "MISSED");
        std::printf("%-44s %12s %12s   (n=%zu)\n", "", spread(f.program).c_str(), spread(f.baseline).c_str(),
                    f.program.size());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gui_bench_runner PROGRAM BASELINE [--rounds N] [--idle-seconds S] "
                             "[--idle-repeats N] [--clicks N] [--click-rounds N]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string baseline = argv[2];
    // The defaults double as the list of known names: an option not in this map is refused before
    // operator[] could insert it.
    std::map<std::string, double> options{
        {"--rounds", 30}, {"--idle-seconds", 20}, {"--idle-repeats", 5}, {"--clicks", 2000}, {"--click-rounds", 5}};
    for (int i = 3; i + 1 < argc; i += 2) {
        if (options.count(argv[i]) == 0) {
            std::fprintf(stderr, "runner: unknown option %s\n", argv[i]);
            return 2;
        }
        options[argv[i]] = std::atof(argv[i + 1]);
    }
    const int rounds = static_cast<int>(options["--rounds"]);
    char secondsText[32];
    // %g keeps the text short and any fraction intact: 20 becomes "20" and 0.5 stays "0.5".
    std::snprintf(secondsText, sizeof secondsText, "%g", options["--idle-seconds"]);
    const std::string idleSeconds = secondsText;
    const int idleRepeats = static_cast<int>(options["--idle-repeats"]);
    const std::string clicks = std::to_string(static_cast<int>(options["--clicks"]));
    const int clickRounds = static_cast<int>(options["--click-rounds"]);

    // The last two initialisers are maxRatio and maxValue. 1.05 lets the program's median be 5%
    // above the baseline's, 1.0 allows no excess, and a figure with neither is shown as "(info)".
    Figure startup{"start-up to first painted frame", {}, {}, "ms", 1.05, {}};
    Figure memory{"peak memory (max RSS) at first frame", {}, {}, "MiB", 1.05, {}};
    Figure idle{"idle CPU, six lamps blinking", {}, {}, "% of a core", 1.0, {}};
    Figure idleTypical{"  per median blink cycle", {}, {}, "% of a core", 1.0, {}};
    // The wall time of a click waits on the display server, which load on the machine sways: the click's
    // own CPU is what the program answers for.
    Figure click{"click with its repaint", {}, {}, "us", {}, {}};
    Figure clickCpu{"  its CPU in this process", {}, {}, "us", 1.1, {}};

    // Warm the page cache and fontconfig's caches for both before anything is counted.
    for (int i = 0; i < 2; ++i) {
        // The results are dropped, but a binary that cannot run already stops the runner here.
        runOnce({program, "first-frame"});
        runOnce({baseline, "first-frame"});
    }
    for (int i = 0; i < rounds; ++i) {
        // One run feeds both figures. isProgram picks the side the samples go to, so it must agree
        // with binary.
        auto measure = [&](const std::string& binary, Figure& f, Figure& m, bool isProgram) {
            const Run run = runOnce({binary, "first-frame"});
            (isProgram ? f.program : f.baseline).push_back(run.wallMs);
            (isProgram ? m.program : m.baseline).push_back(run.maxRssMiB);
        };
        const bool programFirst = i % 2 == 0;
        measure(programFirst ? program : baseline, startup, memory, programFirst);
        measure(programFirst ? baseline : program, startup, memory, !programFirst);
    }
    // Progress goes to stderr, which leaves stdout with the results alone.
    std::fprintf(stderr, "runner: start-up and memory done (%d rounds)\n", rounds);

    for (int i = 0; i < clickRounds; ++i) {
        const bool programFirst = i % 2 == 0;
        const std::string first = programFirst ? program : baseline;
        const std::string second = programFirst ? baseline : program;
        const Run a = runOnce({first, "clicks", clicks});
        const Run b = runOnce({second, "clicks", clicks});
        // a and b are in the order run; p and q put them back on their sides, so odd rounds, where
        // the baseline goes first, are still filed correctly.
        const Run& p = programFirst ? a : b;
        const Run& q = programFirst ? b : a;
        click.program.push_back(value(p, "click-median-us"));
        click.baseline.push_back(value(q, "click-median-us"));
        clickCpu.program.push_back(value(p, "click-cpu-us"));
        clickCpu.baseline.push_back(value(q, "click-cpu-us"));
    }
    std::fprintf(stderr, "runner: clicks done (%d rounds of %s)\n", clickRounds, clicks.c_str());

    for (int i = 0; i < idleRepeats; ++i) {
        const std::vector<std::string> programArgs{program, "idle", idleSeconds};
        const std::vector<std::string> baselineArgs{baseline, "idle", idleSeconds};
        // Both are started before either is waited for, so they share the same stretch of machine
        // load. The order of the finish() calls does not touch the figures, which come from the
        // probes' output and not from wallMs.
        const Child p = spawn(programArgs);
        const Child b = spawn(baselineArgs);
        const Run programRun = finish(p, programArgs);
        const Run baselineRun = finish(b, baselineArgs);
        idle.program.push_back(value(programRun, "idle-cpu-percent"));
        idle.baseline.push_back(value(baselineRun, "idle-cpu-percent"));
        idleTypical.program.push_back(value(programRun, "idle-cpu-typical-percent"));
        idleTypical.baseline.push_back(value(baselineRun, "idle-cpu-typical-percent"));
    }
    std::fprintf(stderr, "runner: idle done (%d runs of %s s)\n", idleRepeats, idleSeconds.c_str());

    // execv() hands the runner's environment on, so the children saw this same value.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s; %d start-up rounds, %d click rounds of %s clicks, %d idle runs of %s s\n",
                platform != nullptr ? platform : "(default)", rounds, clickRounds, clicks.c_str(), idleRepeats,
                idleSeconds.c_str());
    print({startup, memory, idle, idleTypical, click, clickCpu});
    // A missed target shows only in the table. Non-zero exits come from bad usage, a failed run or
    // a missing figure.
    return 0;
}
