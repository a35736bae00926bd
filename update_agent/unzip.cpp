#include "update_agent/unzip.hpp"

#include <fmt/format.h>
#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

struct ChiudiZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ChiudiZip>;

Zip apri(const std::string& percorso) {
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &errore);
    if (z == nullptr) {
        zip_error_t e;
        zip_error_init_with_code(&e, errore);
        const std::string testo = zip_error_strerror(&e);
        zip_error_fini(&e);
        throw std::runtime_error("Archivio " + percorso + " illeggibile: " + testo);
    }
    return Zip(z);
}

bool eCollegamento(zip_t* z, zip_uint64_t i) {
    zip_uint8_t sistema = 0;
    zip_uint32_t attributi = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &attributi) != 0) return false;
    if (sistema != ZIP_OPSYS_UNIX) return false;
    return ((attributi >> 16) & S_IFMT) == S_IFLNK;
}

std::string metodo(zip_uint16_t m) {
    switch (m) {
        case ZIP_CM_STORE:
            return "Stored";
        case ZIP_CM_DEFLATE:
            return "Deflated";
        case ZIP_CM_BZIP2:
            return "BZip2";
        default:
            return fmt::format("Method{}", m);
    }
}

// The entry's name as a relative path below the folder, or a reason for refusing it.
bool percorsoSicuro(const std::string& nome, fs::path& relativo, std::string& motivo) {
    std::string n = nome;
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n.empty() || n.front() == '/' || (n.size() > 1 && n[1] == ':')) {
        motivo = "percorso assoluto";
        return false;
    }
    relativo.clear();
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t barra = n.find('/', inizio);
        const std::string parte =
            n.substr(inizio, barra == std::string::npos ? std::string::npos : barra - inizio);
        if (parte == "..") {
            motivo = "percorso che risale con \"..\"";
            return false;
        }
        if (!parte.empty() && parte != ".") relativo /= parte;
        if (barra == std::string::npos) break;
        inizio = barra + 1;
    }
    if (relativo.empty()) {
        motivo = "nome vuoto";
        return false;
    }
    return true;
}

// Whether `p` lies inside `radice` once every existing link on the way is followed.
bool dentro(const fs::path& radice, const fs::path& p) {
    std::error_code ec;
    const fs::path r = fs::weakly_canonical(p, ec);
    if (ec) return false;
    auto [a, b] = std::mismatch(radice.begin(), radice.end(), r.begin(), r.end());
    return a == radice.end();
}

// Copies the entry into a new file; false with a reason on a damaged entry or a write failure.
bool scriviVoce(zip_t* z, zip_uint64_t i, const fs::path& destinazione, bool sovrascrivi,
                std::uint64_t massimo, const std::string* password, bool soloProva,
                std::string& motivo) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0) {
        motivo = zip_strerror(z);
        return false;
    }
    if ((st.valid & ZIP_STAT_SIZE) && st.size > massimo) {
        motivo = "dimensione oltre il limite";
        return false;
    }
    std::error_code ec;
    if (!soloProva && fs::exists(fs::symlink_status(destinazione, ec))) {
        if (!sovrascrivi) {
            motivo = "file esistente";
            return false;
        }
        fs::remove(destinazione, ec);  // a link in its place is removed, never followed
    }
    zip_file_t* zf = password != nullptr ? zip_fopen_index_encrypted(z, i, 0, password->c_str())
                                         : zip_fopen_index(z, i, 0);
    if (zf == nullptr) {
        motivo = zip_strerror(z);
        return false;
    }
    // A test reads the entry through its CRC and writes nothing.
    const int fd = soloProva ? -2
                             : ::open(destinazione.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd == -1) {
        zip_fclose(zf);
        motivo = "file non creato";
        return false;
    }
    char blocco[65536];
    std::uint64_t totale = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, blocco, sizeof blocco);
        if (n < 0) {
            motivo = zip_file_strerror(zf);
            ok = false;
            break;
        }
        if (n == 0) break;
        totale += static_cast<std::uint64_t>(n);
        if (totale > massimo) {
            motivo = "dimensione oltre il limite";
            ok = false;
            break;
        }
        if (!soloProva && ::write(fd, blocco, static_cast<std::size_t>(n)) != n) {
            motivo = "scrittura fallita";
            ok = false;
            break;
        }
    }
    zip_fclose(zf);
    if (soloProva) return ok;
    ::close(fd);
    if (!ok) fs::remove(destinazione, ec);
    return ok;
}

}  // namespace

void cUnzip::Directory() {
    Zip z = apri(zip_);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t k = 0; k < n; ++k) {
        const auto i = static_cast<zip_uint64_t>(k);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
        VoceZip v;
        v.nomeCompleto = st.name;
        std::string nome = st.name;
        std::replace(nome.begin(), nome.end(), '/', '\\');
        const std::size_t barra = nome.rfind('\\');
        v.FileName = barra == std::string::npos ? nome : nome.substr(barra + 1);
        v.FileDirectory = barra == std::string::npos ? std::string() : nome.substr(0, barra);
        if (v.FileName.empty()) continue;  // a folder entry
        v.FileSize = static_cast<std::uint32_t>(std::min<zip_uint64_t>(st.size, UINT32_MAX));
        if (st.size > 0)
            v.FileCompressionRatio = static_cast<std::uint32_t>(
                std::min<zip_uint64_t>(st.comp_size * 100 / st.size, UINT32_MAX));
        if (st.valid & ZIP_STAT_MTIME) {
            v.dataModifica = static_cast<std::int64_t>(st.mtime);
            std::tm tm{};
            localtime_r(&st.mtime, &tm);
            v.FileDate = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:00", tm.tm_mday, tm.tm_mon + 1,
                                     tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
        }
        v.FileCRC = st.crc;
        v.FileCompressionMethod = metodo(st.comp_method);
        v.FileEncrypted =
            (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        v.collegamento = eCollegamento(z.get(), i);
        voci_.push_back(std::move(v));
    }
}

bool cUnzip::Unzip() {
    Messaggi.clear();
    if (zip_.empty()) return false;
    Zip z = apri(zip_);
    std::error_code ec;
    if (!TestZip) fs::create_directories(UnzipFolder, ec);
    const fs::path radice = fs::weakly_canonical(fs::path(UnzipFolder), ec);
    if (!TestZip && (ec || !fs::is_directory(radice, ec))) {
        Messaggi.push_back("Cartella di estrazione non disponibile: " + UnzipFolder);
        return true;
    }
    const bool tutte =
        std::all_of(voci_.begin(), voci_.end(), [](const VoceZip& v) { return v.FileSelected; }) ||
        std::none_of(voci_.begin(), voci_.end(), [](const VoceZip& v) { return v.FileSelected; });
    bool problemi = false;
    bool sostituisciTutti = OverwriteExisting, nessunaSostituzione = false;
    std::optional<std::string> password;
    bool passwordNegata = false;
    auto segnala = [&](const std::string& m) {
        if (Progress) Progress(1, m);
    };
    for (const VoceZip& v : voci_) {
        if (!tutte && !v.FileSelected) continue;
        bool annulla = false;
        if (Cancel) Cancel(v.nomeCompleto, annulla);
        if (annulla) {
            Messaggi.push_back("Estrazione annullata");
            return true;
        }
        const zip_int64_t i = zip_name_locate(z.get(), v.nomeCompleto.c_str(), 0);
        std::string motivo;
        fs::path relativo;
        if (i < 0) {
            motivo = "voce non trovata";
        } else if (v.collegamento) {
            motivo = "collegamento simbolico";
        } else if (!percorsoSicuro(v.nomeCompleto, relativo, motivo)) {
        } else {
            if (SpaceToUnderScore) {
                std::string r = relativo.string();
                std::replace(r.begin(), r.end(), ' ', '_');
                relativo = r;
            }
            const fs::path destinazione =
                UseFolderNames ? radice / relativo : radice / relativo.filename();
            bool sovrascrivi = sostituisciTutti;
            bool salta = false;
            if (!TestZip && fs::exists(fs::symlink_status(destinazione, ec))) {
                if (ExtractOnlyNewer) {
                    const auto esistente = std::chrono::system_clock::to_time_t(
                        std::chrono::file_clock::to_sys(fs::last_write_time(destinazione, ec)));
                    salta = static_cast<std::int64_t>(esistente) >= v.dataModifica;
                    sovrascrivi = !salta;
                } else if (!sovrascrivi && PromptToOverwrite) {
                    int risposta = SOSTITUISCI_NO;
                    if (!nessunaSostituzione && OverwritePrompt)
                        OverwritePrompt(v.nomeCompleto, risposta);
                    if (risposta == SOSTITUISCI_TUTTI) sostituisciTutti = true;
                    if (risposta == SOSTITUISCI_NESSUNO) nessunaSostituzione = true;
                    sovrascrivi = risposta == SOSTITUISCI_SI || risposta == SOSTITUISCI_TUTTI;
                    salta = !sovrascrivi;
                }
            }
            if (salta) continue;
            const std::string* chiave = nullptr;
            if (v.FileEncrypted) {
                if (!password && !passwordNegata) {
                    std::string p;
                    bool rinuncia = false;
                    if (PasswordRequest) PasswordRequest(p, rinuncia);
                    if (rinuncia || p.find_first_not_of(' ') == std::string::npos)
                        passwordNegata = true;
                    else
                        password = p.substr(0, 254);
                }
                if (password) chiave = &*password;
            }
            if (v.FileEncrypted && chiave == nullptr) {
                motivo = "password non data";
            } else if (!TestZip && UseFolderNames) {
                fs::create_directories(destinazione.parent_path(), ec);
            }
            if (!motivo.empty()) {
            } else if (!TestZip && (!dentro(radice, destinazione.parent_path()) ||
                                    !dentro(radice, destinazione))) {
                motivo = "percorso fuori dalla cartella di estrazione";
            } else if (scriviVoce(z.get(), static_cast<zip_uint64_t>(i), destinazione, sovrascrivi,
                                  DimensioneMassima, chiave, TestZip, motivo)) {
                if (MessageLevel == 0)
                    segnala((TestZip ? "    testing: " : "  inflating: ") + v.nomeCompleto);
                continue;
            }
        }
        problemi = true;
        Messaggi.push_back("Voce " + v.nomeCompleto + " non estratta: " + motivo);
        segnala(Messaggi.back());
    }
    return problemi;
}

void cUnzip::GetVersion(std::int32_t& lMajor, std::int32_t& lMinor, std::int32_t& lRevision,
                        std::string& sExtraInfo) const {
    lMajor = lMinor = lRevision = 0;
    const std::string versione = zip_libzip_version();
    std::sscanf(versione.c_str(), "%d.%d.%d", &lMajor, &lMinor, &lRevision);
    const std::size_t trattino = versione.find_first_not_of("0123456789.");
    sExtraInfo = trattino == std::string::npos ? std::string() : versione.substr(trattino);
}

void VerificaArchivioZip(const std::string& percorso) {
    Zip z = apri(percorso);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    char blocco[65536];
    for (zip_int64_t k = 0; k < n; ++k) {
        zip_file_t* zf = zip_fopen_index(z.get(), static_cast<zip_uint64_t>(k), 0);
        if (zf == nullptr)
            throw std::runtime_error("Archivio " + percorso +
                                     " danneggiato: " + zip_strerror(z.get()));
        zip_int64_t letti;
        while ((letti = zip_fread(zf, blocco, sizeof blocco)) > 0) {
        }
        const std::string errore = letti < 0 ? zip_file_strerror(zf) : "";
        const char* nome = zip_get_name(z.get(), static_cast<zip_uint64_t>(k), 0);
        zip_fclose(zf);
        if (letti < 0)
            throw std::runtime_error("Archivio " + percorso + " danneggiato alla voce " +
                                     (nome != nullptr ? nome : "?") + ": " + errore);
    }
}

}  // namespace kal::update
