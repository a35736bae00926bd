#include "platform/labor/release_programma.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::labor::svc5 {

namespace {

// Longer than any release line; a longer file is not a release file.
constexpr std::size_t LUNGHEZZA_MASSIMA = 64;
constexpr int NUMERO_MASSIMO = 32767;

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// The text of the file, or nothing when it cannot be opened or read or is too long. Read straight
// from its descriptor: a payslip reads it at every calculation.
std::optional<std::string> leggiFile(const std::string& percorso) {
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string testo(LUNGHEZZA_MASSIMA + 1, '\0');
    std::size_t letti = 0;
    bool errore = false;
    while (letti < testo.size()) {
        const ssize_t n = ::read(fd, testo.data() + letti, testo.size() - letti);
        if (n > 0) {
            letti += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            errore = true;
            break;
        }
    }
    ::close(fd);
    if (errore || letti > LUNGHEZZA_MASSIMA) return std::nullopt;
    testo.resize(letti);
    return testo;
}

// A release file read earlier, with what tells its content on disk apart: the same file (device
// and node), its length and the times of its last write and last change.
struct LetturaTenuta {
    std::string percorso;
    struct stat identita {};
    std::string testo;
};

// The same file with the same length and stamps as when it was read.
bool stessaIdentita(const struct stat& a, const struct stat& b) {
    return base::stesseStampe(a, b) && a.st_size == b.st_size;
}

// The text of the release file as `leggiFile` reads it; a payslip asks for it at every
// calculation, so the text of a file that shows the same identity as when it was read is the one
// kept, and a file written, replaced or removed since is read again (or found missing).
std::optional<std::string> leggiFileTenuto(const std::string& percorso) {
    thread_local std::vector<LetturaTenuta> tenute;
    auto tenuta = std::find_if(tenute.begin(), tenute.end(),
                               [&](const LetturaTenuta& t) { return t.percorso == percorso; });
    timespec prima{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &prima);
    struct stat s {};
    if (::stat(percorso.c_str(), &s) != 0) {
        // Missing or out of reach: it cannot be opened either.
        if (tenuta != tenute.end()) tenute.erase(tenuta);
        return std::nullopt;
    }
    if (tenuta != tenute.end() && stessaIdentita(tenuta->identita, s)) return tenuta->testo;
    std::optional<std::string> testo = leggiFile(percorso);
    if (!testo || !S_ISREG(s.st_mode) || !base::stampeSuperate(s, prima)) {
        if (tenuta != tenute.end()) tenute.erase(tenuta);
        return testo;
    }
    if (tenuta == tenute.end()) {
        // The program reads a few release files: a stray name does not grow the list for ever.
        constexpr std::size_t MASSIMO_TENUTE = 8;
        if (tenute.size() >= MASSIMO_TENUTE) tenute.erase(tenute.begin());
        tenuta = tenute.insert(tenute.end(), LetturaTenuta{percorso, {}, {}});
    }
    tenuta->identita = s;
    tenuta->testo = *testo;
    return testo;
}

std::optional<std::array<int, 3>> leggiRelease(std::string_view testo) {
    if (!testo.empty() && testo.back() == '\n') testo.remove_suffix(1);
    if (!testo.empty() && testo.back() == '\r') testo.remove_suffix(1);
    while (!testo.empty() && blank(testo.front()))
        testo.remove_prefix(1);
    while (!testo.empty() && blank(testo.back()))
        testo.remove_suffix(1);
    std::array<int, 3> numeri{};
    for (std::size_t k = 0; k < numeri.size(); ++k) {
        if (k > 0) {
            if (testo.empty() || testo.front() != '.') return std::nullopt;
            testo.remove_prefix(1);
        }
        std::size_t cifre = 0;
        long valore = 0;
        while (cifre < testo.size() && std::isdigit(static_cast<unsigned char>(testo[cifre]))) {
            valore = valore * 10 + (testo[cifre] - '0');
            if (valore > NUMERO_MASSIMO) return std::nullopt;
            ++cifre;
        }
        if (cifre == 0) return std::nullopt;
        numeri[k] = static_cast<int>(valore);
        testo.remove_prefix(cifre);
    }
    if (!testo.empty()) return std::nullopt;
    return numeri;
}

std::string minuscolo(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int fnReleaseMew_GetW32(const char* nome, int* principale, int* secondaria, int* revisione) {
    std::array<int, 3> numeri{};
    int esito = 0;
    const std::string radice = env::radiceProgrammi();
    if (nome != nullptr && *nome != '\0' && !radice.empty()) {
        const std::string cartella = radice.back() == '/' ? radice : radice + "/";
        std::optional<std::string> testo = leggiFileTenuto(cartella + nome);
        if (!testo) testo = leggiFileTenuto(cartella + minuscolo(nome));
        if (testo) {
            if (const auto letti = leggiRelease(*testo)) {
                numeri = *letti;
                esito = 1;
            }
        }
    }
    if (principale != nullptr) *principale = numeri[0];
    if (secondaria != nullptr) *secondaria = numeri[1];
    if (revisione != nullptr) *revisione = numeri[2];
    return esito;
}

int fnLetturaMenReleaseW32(const char* nome, char* testo, int lunghezza) {
    int numeri[3] = {};
    if (testo == nullptr || lunghezza <= 0 ||
        fnReleaseMew_GetW32(nome, &numeri[0], &numeri[1], &numeri[2]) == 0)
        return 0;
    const std::string release = std::to_string(numeri[0]) + "." + std::to_string(numeri[1]) + "." +
                                std::to_string(numeri[2]);
    if (release.size() > static_cast<std::size_t>(lunghezza)) return 0;
    std::memset(testo, ' ', static_cast<std::size_t>(lunghezza));
    std::memcpy(testo, release.data(), release.size());
    return 1;
}

}  // namespace kal::labor::svc5
