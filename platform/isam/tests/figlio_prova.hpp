#pragma once
// Test support: a child process running a body of the test, with a pipe in each direction, for
// the behaviours of the record manager that are about other processes.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>

namespace kal::isam::prova {

// A pipe in each direction between the test and one child process.
class Figlio {
  public:
    explicit Figlio(const std::function<int(Figlio&)>& corpo) {
        if (pipe(versoPadre_) != 0 || pipe(versoFiglio_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(versoPadre_[0]);
            close(versoFiglio_[1]);
            _exit(corpo(*this));
        }
        close(versoPadre_[1]);
        close(versoFiglio_[0]);
    }
    ~Figlio() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            attendi();
        }
        close(versoPadre_[0]);
        close(versoFiglio_[1]);
    }
    bool avviato() const { return pid_ > 0; }
    // From the child.
    void diAlPadre(char c) { scriviTutto(versoPadre_[1], &c, 1); }
    void diAlPadre(int n) { scriviTutto(versoPadre_[1], &n, sizeof n); }
    char aspettaDalPadre() { return leggiUno(versoFiglio_[0]); }
    // From the test.
    void diAlFiglio(char c) { scriviTutto(versoFiglio_[1], &c, 1); }
    char aspettaDalFiglio() { return leggiUno(versoPadre_[0]); }
    bool numeroDalFiglio(int& n) { return leggiTutto(versoPadre_[0], &n, sizeof n); }
    void uccidi() { kill(pid_, SIGKILL); }
    // The child's exit code, -1 when it was killed.
    int attendi() {
        int stato = 0;
        if (pid_ <= 0) return esito_;
        waitpid(pid_, &stato, 0);
        pid_ = -1;
        esito_ = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
        return esito_;
    }

  private:
    static void scriviTutto(int fd, const void* p, size_t n) {
        if (write(fd, p, n) != static_cast<ssize_t>(n)) _exit(90);
    }
    static bool leggiTutto(int fd, void* p, size_t n) {
        size_t letti = 0;
        while (letti < n) {
            const ssize_t r = read(fd, static_cast<char*>(p) + letti, n - letti);
            if (r <= 0) return false;
            letti += static_cast<size_t>(r);
        }
        return true;
    }
    static char leggiUno(int fd) {
        char c = 0;
        return leggiTutto(fd, &c, 1) ? c : '\0';
    }
    int versoPadre_[2] = {-1, -1};
    int versoFiglio_[2] = {-1, -1};
    pid_t pid_ = -1;
    int esito_ = -1;
};

}  // namespace kal::isam::prova
