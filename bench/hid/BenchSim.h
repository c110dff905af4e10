/*
 * Runs one velkan-kbsim process per benchmark in a fresh temporary folder that holds both its
 * socket and its state. start creates the folder, spawns the simulator and polls until its socket
 * accepts a connection. useAsHome then points this process's home, config, data and
 * simulator-socket variables into that folder. stop terminates and reaps the process and removes
 * the folder. cpuSeconds reads the simulator's user plus system time from procfs, so it needs a
 * started, not yet stopped, process.
 */
#pragma once
// Starts velkan-kbsim (from VELKAN_BIN_DIR) on a socket of its own for a
// benchmark, and reads its CPU time.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

struct BenchSim {
    pid_t pid = -1;
    std::string socket;
    std::string dir;

    // Without pacing, --no-pacing is added; model goes to --plug. Returns false if mkdtemp or the
    // spawn fails, or if the socket is not connectable after 500 tries. dir is set before those
    // later failures, so stop still removes the folder.
    bool start(const std::string &name, bool pacing, const std::string &model = "VK87RGB")
    {
        char tmpl[] = "/tmp/velkan-bench-XXXXXX";
        if (!mkdtemp(tmpl))
            return false;
        dir = tmpl;
        socket = dir + "/" + name + ".sock";
        const char *binDir = std::getenv("VELKAN_BIN_DIR");
        const std::string bin = std::string(binDir ? binDir : ".") + "/velkan-kbsim";
        std::vector<std::string> args{bin, "--socket", socket, "--state", dir, "--plug", model};
        if (!pacing)
            args.push_back("--no-pacing");
        // These pointers point into the strings of args, which stay alive until posix_spawn
        // returns.
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&pid, bin.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            return false;
        // Each try opens a new socket, connects and closes it. 500 tries with 10 ms sleeps bound
        // the wait near 5 s.
        for (int i = 0; i < 500; ++i) { // up to 5 s, sleeping
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::strncpy(a.sun_path, socket.c_str(), sizeof a.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
            ::close(fd);
            if (ok)
                return true;
            usleep(10000);
        }
        return false;
    }
    // The application of this process talks to this simulator and keeps its
    // settings in the simulator's folder (a home of its own).
    void useAsHome() const
    {
        const std::string home = dir + "/home";
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("VELKAN_SIM_SOCKET", socket.c_str(), 1);
    }

    void stop()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        // Reset so that a second stop signals nothing.
        pid = -1;
        if (!dir.empty())
            std::system(("rm -rf '" + dir + "'").c_str());
    }
    double cpuSeconds() const
    {
        std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
        std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // rfind is used because the command name in parentheses may itself contain spaces or ')'.
        // The fields after ") " begin at the state, so fields[11] and fields[12] are utime and
        // stime, in clock ticks. For example, 250 + 50 ticks at 100 per second give 3.0 s.
        const size_t close = s.rfind(')');
        if (close == std::string::npos)
            return 0;
        std::vector<std::string> fields;
        size_t at = close + 2;
        while (at < s.size()) {
            const size_t sp = s.find(' ', at);
            fields.push_back(s.substr(at, sp - at));
            if (sp == std::string::npos)
                break;
            at = sp + 1;
        }
        if (fields.size() < 13)
            return 0;
        return (std::stod(fields[11]) + std::stod(fields[12])) / double(sysconf(_SC_CLK_TCK));
    }
};

