// Cold start of the program against a bare Qt main window, as a user sees it: from starting the
// process to its main window being mapped on the screen. Both run under a private Xvfb, one after
// the other, each start with empty settings and user folders; the program's resident memory is read
// once its window has been idle for a second.
//
//   bench_startup_ratio [runs] [PAGE]     (default 7 runs each; PAGE: a command code to reopen)
//
// The window is recognised by its title and process id; the splash (a window of type splash) does
// not count.
#include "bench/Median.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Beh
{
    double ms;
    long rssKb;
};

pid_t spustit(const std::vector<std::string> &argumenty, const std::vector<std::string> &prostredi)
{
    std::vector<char *> argv;
    for (const std::string &a : argumenty)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string radek = *e;
        const std::string jmeno = radek.substr(0, radek.find('='));
        if (std::none_of(prostredi.begin(), prostredi.end(),
                [&](const std::string &p) { return p.substr(0, p.find('=')) == jmeno; }))
            env.push_back(radek);
    }
    env.insert(env.end(), prostredi.begin(), prostredi.end());
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

void ukoncit(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

class Displej
{
public:
    explicit Displej(xcb_connection_t *spojeni)
        : m_spojeni(spojeni)
        , m_koren(xcb_setup_roots_iterator(xcb_get_setup(spojeni)).data->root)
    {
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_spojeni, m_koren, XCB_CW_EVENT_MASK, &maska);
        m_nazev = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_typ = atom("_NET_WM_WINDOW_TYPE");
        m_splash = atom("_NET_WM_WINDOW_TYPE_SPLASH");
        m_pid = atom("_NET_WM_PID");
        xcb_flush(m_spojeni);
    }

    // Drops the events of earlier runs.
    void vyprazdnit()
    {
        while (xcb_generic_event_t *u = xcb_poll_for_event(m_spojeni))
            std::free(u);
    }

    // Waits until process pid maps a window titled titulek that is no splash; false after the
    // time limit or when the process ended.
    bool cekatNaOkno(pid_t pid, const std::string &titulek, Clock::time_point limit)
    {
        const int fd = xcb_get_file_descriptor(m_spojeni);
        while (Clock::now() < limit) {
            while (xcb_generic_event_t *u = xcb_poll_for_event(m_spojeni)) {
                const bool mapa = (u->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t okno = mapa ? reinterpret_cast<xcb_map_notify_event_t *>(u)->window : 0;
                std::free(u);
                if (mapa && jeHlavniOkno(okno, pid, titulek))
                    return true;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return false;
            pollfd p { fd, POLLIN, 0 };
            poll(&p, 1, 20);
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *jmeno)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_spojeni,
            xcb_intern_atom(m_spojeni, 0, static_cast<uint16_t>(std::strlen(jmeno)), jmeno), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    std::optional<std::string> vlastnost(xcb_window_t okno, xcb_atom_t jmeno, xcb_atom_t typ)
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            m_spojeni, xcb_get_property(m_spojeni, 0, okno, jmeno, typ, 0, 1024), nullptr);
        if (!r)
            return std::nullopt;
        std::string hodnota(static_cast<const char *>(xcb_get_property_value(r)),
            static_cast<std::size_t>(xcb_get_property_value_length(r)));
        std::free(r);
        return hodnota;
    }

    bool jeHlavniOkno(xcb_window_t okno, pid_t pid, const std::string &titulek)
    {
        const auto nazev = vlastnost(okno, m_nazev, m_utf8);
        if (!nazev || *nazev != titulek)
            return false;
        const auto proces = vlastnost(okno, m_pid, XCB_ATOM_CARDINAL);
        if (!proces || proces->size() < 4
            || *reinterpret_cast<const uint32_t *>(proces->data()) != uint32_t(pid))
            return false;
        const auto typ = vlastnost(okno, m_typ, XCB_ATOM_ATOM);
        for (std::size_t i = 0; typ && i + 4 <= typ->size(); i += 4) {
            if (*reinterpret_cast<const uint32_t *>(typ->data() + i) == m_splash)
                return false;
        }
        return true;
    }

    xcb_connection_t *m_spojeni;
    xcb_window_t m_koren;
    xcb_atom_t m_nazev = 0, m_utf8 = 0, m_typ = 0, m_splash = 0, m_pid = 0;
};

long rezidentniKb(pid_t pid)
{
    std::ifstream status(fs::path("/proc") / std::to_string(pid) / "status");
    std::string radek;
    while (std::getline(status, radek)) {
        if (radek.rfind("VmRSS:", 0) == 0)
            return std::atol(radek.c_str() + 6);
    }
    return -1;
}

std::optional<Beh> zmerit(Displej &displej, const std::string &displejJmeno, const std::string &program,
    const std::string &titulek, const std::string &stranka, bool pamet)
{
    char vzor[] = "/tmp/startup-ratio-XXXXXX";
    const char *domov = mkdtemp(vzor);
    if (!domov)
        return std::nullopt;
    const fs::path slozka(domov);
    if (!stranka.empty()) {
        fs::create_directories(slozka / "config" / "Pelvantor 8");
        std::ofstream(slozka / "config" / "Pelvantor 8" / "registry.json")
            << R"({"software\\kwerta\\pelvantor 8":{"Poprve860":{"dword":1}},)"
            << R"("software\\kwerta\\pelvantor 8\\pozice":{"PosledniPrikaz":{"sz":")" << stranka << "\"}}}";
    }
    displej.vyprazdnit();
    const Clock::time_point zacatek = Clock::now();
    const pid_t pid = spustit({ program },
        { "DISPLAY=" + displejJmeno, "QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + (slozka / "config").string(),
            "XDG_DATA_HOME=" + (slozka / "data").string(), "XDG_RUNTIME_DIR=" + slozka.string() });
    std::optional<Beh> beh;
    if (pid > 0) {
        if (displej.cekatNaOkno(pid, titulek, zacatek + std::chrono::seconds(30))) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - zacatek).count();
            long rss = -1;
            if (pamet) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                rss = rezidentniKb(pid);
            }
            beh = Beh { ms, rss };
        }
        ukoncit(pid);
    }
    std::error_code chyba;
    fs::remove_all(slozka, chyba);
    return beh;
}

} // namespace

int main(int argc, char *argv[])
{
    const int pocet = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string stranka = argc > 2 ? argv[2] : "";
    const fs::path slozka = fs::canonical("/proc/self/exe").parent_path();
    const std::string program = (slozka / "pelvant").string();
    const std::string hole = (slozka / "bench_bare_window").string();

    int cislo = 150 + getpid() % 100;
    // A display is taken while its socket or its lock file (also one left by an ended server) is there.
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(cislo))
        || fs::exists("/tmp/.X" + std::to_string(cislo) + "-lock"))
        ++cislo;
    std::string jmeno = std::to_string(cislo);
    jmeno.insert(jmeno.begin(), ':');
    const pid_t xvfb = spustit({ "Xvfb", jmeno, "-screen", "0", "1280x900x24", "-nolisten", "tcp" }, {});
    if (xvfb <= 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    xcb_connection_t *spojeni = nullptr;
    for (int i = 0; i < 100; ++i) {
        spojeni = xcb_connect(jmeno.c_str(), nullptr);
        if (!xcb_connection_has_error(spojeni))
            break;
        xcb_disconnect(spojeni);
        spojeni = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!spojeni) {
        std::fprintf(stderr, "no connection to Xvfb %s\n", jmeno.c_str());
        ukoncit(xvfb);
        return 1;
    }

    int vysledek = 0;
    {
        Displej displej(spojeni);
        std::vector<double> programu, holeho;
        long rss = -1;
        for (int i = 0; i < pocet && vysledek == 0; ++i) {
            const auto p = zmerit(displej, jmeno, program, "Pelvantor 8", stranka, i == pocet - 1);
            const auto h = zmerit(displej, jmeno, hole, "Holé okno", "", false);
            if (!p || !h) {
                std::fprintf(
                    stderr, "run %d: %s showed no main window\n", i + 1, !p ? "pelvant" : "the bare window");
                vysledek = 1;
                break;
            }
            programu.push_back(p->ms);
            holeho.push_back(h->ms);
            if (p->rssKb >= 0)
                rss = p->rssKb;
            std::printf("run %d: pelvant %.1f ms, bare window %.1f ms\n", i + 1, p->ms, h->ms);
        }
        std::fflush(stdout);
        if (vysledek == 0) {
            const double mp = Median(programu), mh = Median(holeho);
            std::printf("median of %d: pelvant %.1f ms, bare Qt main window %.1f ms, ratio %.2f\n", pocet, mp,
                mh, mp / mh);
            if (rss >= 0)
                std::printf("pelvant resident after 1 s idle: %.1f MB\n", double(rss) / 1024);
        }
    }
    xcb_disconnect(spojeni);
    ukoncit(xvfb);
    return vysledek;
}
