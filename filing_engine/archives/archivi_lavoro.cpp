#include "filing_engine/archives/archivi_lavoro.hpp"

#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/env/ambiente.hpp"

namespace kal::filing {

namespace {

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

// The work archives this process made or emptied, by their files' names: only these are opened
// to be emptied. Any other (one a run cut short may have left half built) is deleted and built
// as it always was, so that opening it never counts as a failure of the storage.
std::mutex mutexNoti;
std::set<std::string> noti;

bool noto(const std::string& file) {
    std::lock_guard lock(mutexNoti);
    return noti.contains(file);
}

void ricorda(const std::string& file, bool valido) {
    std::lock_guard lock(mutexNoti);
    if (valido)
        noti.insert(file);
    else
        noti.erase(file);
}

bool stessaChiave(const isam::DescrizioneChiave& a, const isam::DescrizioneChiave& b) {
    if (a.flag != b.flag || a.numeroParti != b.numeroParti) return false;
    for (int k = 0; k < a.numeroParti && k < isam::MAX_PARTI_CHIAVE; ++k)
        if (a.parti[k].tipo != b.parti[k].tipo || a.parti[k].inizio != b.parti[k].inizio ||
            a.parti[k].lunghezza != b.parti[k].lunghezza)
            return false;
    return true;
}

std::optional<FormaArchivio> forma(int fd) {
    FormaArchivio f;
    f.lunghezzaRecord = isam::GetRecSize(fd);
    int16_t numero = 0;
    if (f.lunghezzaRecord <= 0 || isam::ais_indexinfo(fd, &numero, 0) != 0) return std::nullopt;
    for (int k = 1; k <= numero; ++k) {
        isam::DescrizioneChiave d{};
        if (isam::ais_indexinfo(fd, &d, k) != 0) return std::nullopt;
        f.chiavi.push_back(d);
    }
    return f;
}

bool stessaForma(const FormaArchivio& a, const FormaArchivio& b) {
    if (a.lunghezzaRecord != b.lunghezzaRecord || a.chiavi.size() != b.chiavi.size()) return false;
    for (std::size_t k = 0; k < a.chiavi.size(); ++k)
        if (!stessaChiave(a.chiavi[k], b.chiavi[k])) return false;
    return true;
}

// Deletes every record of the archive open on `fd`: the records that share the first part of
// the primary key with the first one go in one delete, until none is left. True when the
// archive is empty.
bool cancellaTutto(int fd) {
    std::vector<char> r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    while (isam::isamrf(fd, r.data(), 0) == 0)
        if (isam::cancellaIntervallo(fd, r.data(), 1) != 0) return false;
    return isam::get_iserrno() == isam::ENOCURR;
}

// The archive open on `fd` is of the form `attesa` (any, without one).
bool dellaForma(int fd, const FormaArchivio* attesa) {
    if (attesa == nullptr) return true;
    const std::optional<FormaArchivio> f = forma(fd);
    return f.has_value() && stessaForma(*f, *attesa);
}

// The work archive of `file`, read as it stands, is of the form `attesa` and holds no record:
// there is nothing to empty.
bool giaVuoto(const std::string& file, const FormaArchivio* attesa) {
    const int fd = isam::isamoo(file.c_str(), 'r', 'm');
    if (fd < 0) return false;
    bool vuoto = dellaForma(fd, attesa);
    if (vuoto) {
        std::vector<char> r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        vuoto = isam::isamrf(fd, r.data(), 0) != 0 && isam::get_iserrno() == isam::ENOCURR;
    }
    isam::isamcl(fd);
    return vuoto;
}

// Empties the work archive of `file` when it is known and, with `attesa`, of that form. One that
// already stands empty (a payslip that posted nothing leaves the codes' list so) is taken as it
// is, without the exclusive open that emptying needs.
bool svuota(const std::string& file, const FormaArchivio* attesa) {
    if (!noto(file)) return false;
    if (giaVuoto(file, attesa)) return true;
    // Exclusive: a handle of this process or another still on it keeps it as it is.
    const int fd = isam::isamoo(file.c_str(), 'u', 'x');
    if (fd < 0) return false;
    const bool fatto = dellaForma(fd, attesa) && cancellaTutto(fd);
    isam::isamcl(fd);
    return fatto;
}

}  // namespace

std::optional<FormaArchivio> fnFormaArchivio(const std::string& percorso) {
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return std::nullopt;
    std::optional<FormaArchivio> f = forma(fd);
    isam::isamcl(fd);
    return f;
}

bool fnSvuotaArchivioTemp(const char* nome, const FormaArchivio& attesa) {
    return svuota(percorsoHome(nome), &attesa);
}

void sbArchivioTempCostruito(const char* nome) {
    ricorda(percorsoHome(nome), true);
}

void sbSvuotaArchivioTemp(const char* nome) {
    const std::string file = percorsoHome(nome);
    if (svuota(file, nullptr)) return;
    ricorda(file, false);
    sbCancellaArchivioTemp(nome);
}

}  // namespace kal::filing
