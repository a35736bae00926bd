#include "db_installer/scaricamento.hpp"

#include "platform/base/messaggi.hpp"
#include "platform/os/esecuzione_processo.hpp"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace kal::dbinstaller {

namespace {

constexpr const char* ATTENZIONE = "Attenzione!";

void errore(const std::string& testo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.stile = 16;
    m.testo = testo;
    m.titolo = ATTENZIONE;
    base::servizioMessaggi().mostra(m);
}

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A folder of the user's own (0700) for one downloader run; empty when none can be made.
std::string cartellaPrivata() {
    const char* base = std::getenv("XDG_RUNTIME_DIR");
    if (base == nullptr || *base == '\0') base = std::getenv("TMPDIR");
    std::string modello =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kaldbinstaller.XXXXXX";
    return ::mkdtemp(modello.data()) != nullptr ? modello : std::string();
}

}  // namespace

bool fnFileScaricato(const std::string& percorso, std::int64_t dimensione) {
    std::error_code ec;
    if (!fs::is_regular_file(percorso, ec)) return false;
    const auto reale = fs::file_size(percorso, ec);
    return !ec && static_cast<std::int64_t>(reale) == dimensione;
}

void sbLeggiUrlIni(const std::string& testo, const std::string& chiave, std::string& indirizzo,
                   std::int64_t& dimensione) {
    std::istringstream s(testo);
    std::string riga;
    while (std::getline(s, riga)) {
        std::string r;
        for (char c : riga)
            if (c != ' ' && c != '\r') r.push_back(c);
        const std::size_t u = r.find('=');
        if (r.empty() || u == std::string::npos) continue;
        const std::string nome = r.substr(0, u);
        const std::string valore = r.substr(u + 1);
        if (nome == chiave + "URL") {
            // Setup programs that the installer then runs come only from a secure address.
            if (valore.rfind("https://", 0) == 0)
                indirizzo = valore;
            else
                Traccia("URL.ini: indirizzo non sicuro ignorato per " + chiave);
        } else if (nome == chiave + "FILESIZE") {
            std::int64_t v = 0;
            const auto [fine, ec] =
                std::from_chars(valore.data(), valore.data() + valore.size(), v);
            if (ec == std::errc{} && fine == valore.data() + valore.size() && !valore.empty() &&
                v >= 0 && v <= 2147483647)
                dimensione = v;
            else
                Traccia("URL.ini: dimensione non valida ignorata per " + chiave);
        }
    }
}

void fnEseguiDownloader(const std::string& programma, const std::string& cartellaLavoro) {
    const std::string cartella = cartellaPrivata();
    const std::string cattura = cartella.empty() ? "" : cartella + "/Kcw6output.ou1";
    const std::string errori = cartella.empty() ? "" : cartella + "/Kcw6output.err";
    const auto esito =
        os::EseguiEAttendi(programma, {"download", "", cattura, errori}, cartellaLavoro);
    if (esito)
        Traccia(fs::path(programma).filename().string() + " terminato con codice " +
                std::to_string(*esito));
    for (const std::string& f : {cattura, errori}) {
        if (f.empty() || !fs::exists(f)) continue;
        (void)leggi(f);  // what the downloader wrote decides nothing
        std::error_code ec;
        fs::remove(f, ec);
    }
    if (!cartella.empty()) {
        std::error_code ec;
        fs::remove(cartella, ec);
    }
}

bool fnScaricaFile(const ServiziInstallatore& servizi, const std::string& indirizzo,
                   const std::string& destinazione, std::int64_t dimensione,
                   const std::string& descrizione, const std::string& cartellaBin) {
    if (fnFileScaricato(destinazione, dimensione)) return true;
    const std::string& nome = servizi.impostazioni.programmaDownloader;
    const fs::path downloader = fs::path(cartellaBin) / nome;
    std::error_code ec;
    if (cartellaBin.empty() || !fs::is_regular_file(downloader, ec)) {
        errore("Impossibile effettuare il download di " + descrizione + ": file " + nome +
               " non presente nella cartella Bin.");
        return false;
    }
    ::setenv("VSDOWNLOAD_URL", indirizzo.c_str(), 1);
    ::setenv("VSDOWNLOAD_OUTPUTFILE", destinazione.c_str(), 1);
    ::setenv("VSDOWNLOAD_DESC", descrizione.c_str(), 1);
    fnEseguiDownloader(downloader.string(), servizi.cartellaProgramma.string());
    if (!fnFileScaricato(destinazione, dimensione)) {
        errore("Errore in download di " + descrizione + ".");
        return false;
    }
    return true;
}

bool fnScaricaSetup(const ServiziInstallatore& servizi, const PercorsiInstallatore& percorsi,
                    const std::string& descrizione, const std::string& cartella,
                    const std::string& nomeFile, const std::string& indirizzo,
                    std::int64_t dimensione, const std::string& chiave) {
    std::string url = indirizzo;
    std::int64_t attesa = dimensione;
    const fs::path urlIni = servizi.cartellaProgramma / "URL.ini";
    if (fs::exists(urlIni)) sbLeggiUrlIni(leggi(urlIni), chiave, url, attesa);
    const std::string destinazione =
        (fs::path(percorsi.PathProgramma) / cartella / nomeFile).string();
    if (fnFileScaricato(destinazione, attesa)) return true;
    std::error_code ec;
    fs::create_directories(fs::path(destinazione).parent_path(), ec);
    fnScaricaFile(servizi, url, destinazione, attesa, descrizione, percorsi.PathBin);
    return fnFileScaricato(destinazione, attesa);
}

bool fnScaricaSetupSqlServer(const ServiziInstallatore& servizi,
                             const PercorsiInstallatore& percorsi) {
    const std::string base = servizi.impostazioni.serverDownload + "/Files/";
    return fnScaricaSetup(servizi, percorsi, "SQL Server Express 2017",
                          "Support/SQLServer/SOFTWARE/Microsoft SQL Server 2017 Express Edition",
                          "SQLEXPR_x64_ENU.exe", base + "/SQLEXPR_x64_ENU.exe", 289058768, "SQL") &&
           fnScaricaSetup(servizi, percorsi, "SQL Server Management Studio 17",
                          "Support/SQLServer/SOFTWARE/Microsoft SQL Server Management Studio 17",
                          "SSMS-Setup-ENU.exe", base + "/SSMS-Setup-ENU.exe", 846140744, "MAN");
}

}  // namespace kal::dbinstaller
