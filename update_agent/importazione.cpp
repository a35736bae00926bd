#include "update_agent/importazione.hpp"

#include "update_agent/informazioni_prodotto.hpp"
#include "update_agent/prodotto.hpp"
#include "update_agent/registro.hpp"
#include "update_agent/unzip.hpp"
#include "update_agent/utilita_file.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

constexpr const char* ROUTINE = "PublishSingleUpdate";

std::string rifila(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::string sostituisci(std::string testo, const std::string& segnaposto,
                        const std::string& valore) {
    const std::size_t p = testo.find(segnaposto);
    if (p != std::string::npos) testo.replace(p, segnaposto.size(), valore);
    return testo;
}

// The leading number of a status text ("1", "1.0"); 0 when it has none.
int statoVoce(const std::string& testo) {
    const std::string t = rifila(testo);
    int valore = 0;
    std::size_t i = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && valore < 100000)
        valore = valore * 10 + (t[i++] - '0');
    return valore;
}

// Whether the path names a regular file inside the shared folder, links followed.
bool nellaCartellaCondivisa(const std::string& cartella, const std::string& percorso) {
    std::error_code ec;
    const fs::path radice = fs::weakly_canonical(cartella, ec);
    if (ec || radice.empty()) return false;
    const fs::path p = fs::weakly_canonical(percorso, ec);
    if (ec || !fs::is_regular_file(fs::symlink_status(percorso, ec))) return false;
    const auto [a, b] = std::mismatch(radice.begin(), radice.end(), p.begin(), p.end());
    return a == radice.end() && b != p.end();
}

std::string estensione(const std::string& percorso) {
    std::string e = fs::path(percorso).extension().string();
    if (!e.empty()) e.erase(0, 1);
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return e;
}

// The package matches what the service downloaded and reads back whole: a failed check gives a
// reason, no check raises on a damaged zip.
std::string controllaPacchetto(const QueueEntry& voce) {
    const std::string& pacchetto = ElementoVoce(voce, 0);
    std::error_code ec;
    const std::string dimensione = rifila(ElementoVoce(voce, 4));
    if (!dimensione.empty()) {
        const auto reale = fs::file_size(pacchetto, ec);
        if (ec || std::to_string(reale) != dimensione)
            return "dimensione " + (ec ? std::string("?") : std::to_string(reale)) + " invece di " +
                   dimensione;
    }
    std::string impronta = rifila(ElementoVoce(voce, 5));
    std::transform(impronta.begin(), impronta.end(), impronta.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!impronta.empty() && Sha256File(pacchetto) != impronta) return "impronta SHA-256 diversa";
    return {};
}

}  // namespace

bool EMarcatore(const std::string& percorso) {
    std::string nome = percorso;
    std::replace(nome.begin(), nome.end(), '\\', '/');
    return UgualiIgnorandoMaiuscole(fs::path(nome).filename().string(), "Tvnet.ok");
}

std::string DataManifest(const std::string& testo) {
    const std::string t = rifila(testo);
    int g = 0, m = 0, a = 0, h = 0, mi = 0, s = 0;
    char c1 = 0, c2 = 0;
    int letti = std::sscanf(t.c_str(), "%d%c%d%c%d %d:%d:%d", &g, &c1, &m, &c2, &a, &h, &mi, &s);
    bool iso = false;
    if (letti >= 5 && c1 == '-' && c2 == '-') {
        iso = true;
        letti = std::sscanf(t.c_str(), "%d-%d-%d%*[ T]%d:%d:%d", &a, &m, &g, &h, &mi, &s);
        letti += 2;
    }
    const bool separatori = iso || (c1 == '/' && c2 == '/') || (c1 == '.' && c2 == '.');
    if (letti < 5 || !separatori) throw std::runtime_error("Data non valida: " + testo);
    static constexpr int GIORNI[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    if (a < 100 || a > 9999 || m < 1 || m > 12 || g < 1 || g > GIORNI[m - 1] ||
        (m == 2 && g == 29 && !bisestile) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        throw std::runtime_error("Data non valida: " + testo);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", g, m, a, h, mi, s);
}

cUpdateInfoManifest ReadManifest(const std::string& percorso, ProductInformation* informazioni) {
    cUpdateInfoManifest m;
    std::ifstream f(percorso, std::ios::binary);
    if (!f) throw std::runtime_error("Impossibile leggere " + percorso);
    std::string riga;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::size_t uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        std::string chiave = riga.substr(0, uguale);
        std::transform(chiave.begin(), chiave.end(), chiave.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const std::size_t secondo = riga.find('=', uguale + 1);
        const std::string valore = rifila(riga.substr(
            uguale + 1, secondo == std::string::npos ? std::string::npos : secondo - uguale - 1));
        if (chiave == "NOME") {
            m.Nome = valore;
        } else if (chiave == "LINEA") {
            m.Linea = valore;
        } else if (chiave == "VOKCODE") {
            m.VokCode = valore;
        } else if (chiave == "RELEASECODE") {
            m.ReleaseCode = valore;
        } else if (chiave == "ZENDRALECODE") {
            m.ZendraleCode = valore;
        } else if (chiave == "DATA") {
            m.Data = DataManifest(valore);
        } else if (chiave == "MODULO") {
            std::vector<std::string> campi;
            std::size_t inizio = 0;
            for (;;) {
                const std::size_t pv = valore.find(';', inizio);
                campi.push_back(valore.substr(
                    inizio, pv == std::string::npos ? std::string::npos : pv - inizio));
                if (pv == std::string::npos) break;
                inizio = pv + 1;
            }
            if (campi.size() < 4 || informazioni == nullptr) continue;
            ModuloProdotto modulo{campi[1], {}, campi[2], campi[3]};
            for (ProductLine& linea : informazioni->ProductLines) {
                const Module* installato = linea.TrovaModulo(modulo.Name);
                if (installato == nullptr) continue;
                modulo.Description = installato->Description;
                LineaProdotto* voce = m.Contents.TrovaLinea(linea.Name);
                if (voce == nullptr) {
                    m.Contents.ProductLines.push_back({linea.Name, linea.Description, {}});
                    voce = &m.Contents.ProductLines.back();
                }
                voce->Modules.push_back(modulo);
            }
        }
    }
    return m;
}

std::optional<cUpdateInfoManifest> ExtractManifest(const std::string& zip,
                                                   ProductInformation* informazioni) {
    LogMessage("ZipFile = " + zip, "ExtractManifest", 3);
    cUnzip u;
    u.ZipFile(zip);
    u.Directory();
    std::optional<cUpdateInfoManifest> letto;
    for (std::int32_t i = 1; i <= u.FileCount(); ++i) {
        if (!UgualiIgnorandoMaiuscole(u.Voce(i).FileName, "MANIFEST.INI")) continue;
        cTempFolder temporanea;
        if (temporanea.Path().empty()) throw std::runtime_error("Cartella temporanea non creata");
        for (std::int32_t k = 1; k <= u.FileCount(); ++k)
            u.Voce(k).FileSelected = (k == i);
        u.UnzipFolder = temporanea.Path();
        u.UseFolderNames = false;
        // A manifest is a few lines: a "manifest" of megabytes is not one.
        u.DimensioneMassima = 1 << 20;
        if (u.Unzip())
            for (const std::string& m : u.Messaggi)
                LogMessage(m, "ExtractManifest", 2);
        const std::string file = temporanea.Path() + "/" + u.Voce(i).FileName;
        if (FsoFileExists(file)) letto = ReadManifest(file, informazioni);
    }
    return letto;
}

std::string ManifestDescription(const cUpdateInfoManifest& m) {
    std::string t = "{0}; {1}: {2}";
    t = sostituisci(t, "{0}", m.ZendraleCode);
    t = sostituisci(t, "{1}", m.Linea);
    return sostituisci(t, "{2}", m.Nome);
}

std::unique_ptr<RisorsaInAttesa> CreatePendingResource(ArchivioAggiornamenti& archivio,
                                                       const std::string& file,
                                                       const cUpdateInfoManifest& manifest,
                                                       const std::string& collegata,
                                                       const std::string& nomeProdotto) {
    const bool documento = estensione(file) != "ZIP";
    auto r = archivio.CreaRisorsaInAttesa();
    if (!r) return nullptr;
    r->Flag = true;
    r->NomeFile = fs::path(file).filename().string();
    r->Descrizione = ManifestDescription(manifest);
    r->Tipo = documento ? 2 : 1;
    r->Data = manifest.Data;
    r->CodiceRilascio = manifest.ReleaseCode;
    r->CodiceVok = manifest.VokCode;
    r->Codice = documento ? manifest.ZendraleCode + "_Document" : manifest.ZendraleCode;
    r->RisorsaCollegata = collegata;
    r->Contenuto = manifest.Contents;
    r->Contenuto.ProductName = nomeProdotto;
    std::error_code ec;
    const auto dimensione = fs::file_size(file, ec);
    if (ec || dimensione > INT32_MAX)
        throw std::runtime_error("Dimensione non leggibile per " + file);
    r->Dimensione = static_cast<std::int32_t>(dimensione);
    r->PercorsoDestinazione =
        (fs::path(archivio.Radice()) / r->Identificativo / r->NomeFile).string();
    return r;
}

bool PubblicaFileInDestinazione(const std::string& sorgente, const std::string& destinazione) {
    std::string operazione;
    try {
        CreateFolderTree(fs::path(destinazione).parent_path().string());
        if (EMarcatore(sorgente)) {
            operazione = "creazione file " + destinazione;
            std::ofstream f(destinazione, std::ios::binary | std::ios::trunc);
            if (!f) throw std::runtime_error("file non creato");
            operazione = "scrittura file " + destinazione;
            f << "from " << sorgente << "\r\n";
            operazione = "chiusura file " + destinazione;
            f.close();
            if (!f) throw std::runtime_error("file non scritto");
            return true;
        }
        operazione = "FsoFileCopy " + sorgente + " in " + destinazione;
        return FsoFileCopy(sorgente, destinazione, true, 0);
    } catch (const std::exception& e) {
        LogMessage(std::string("Error(0) ") + e.what(), "PubblicaFile()", 1);
        LogMessage("durante l'operazione: " + operazione, "PubblicaFile()", 1);
        return false;
    }
}

std::int16_t PublishSingleUpdate(const ContestoPubblicazione& contesto,
                                 ArchivioAggiornamenti& archivio, const QueueEntry& voce,
                                 std::int16_t& pubblicati, bool& tuttiPubblicati) {
    const std::string& pacchetto = ElementoVoce(voce, 0);
    const std::string& documento = ElementoVoce(voce, 6);
    std::int16_t risultato = 0;
    try {
        const int stato = statoVoce(ElementoVoce(voce, 7));
        if (stato == 1) {
            const bool documentoFuori =
                !documento.empty() &&
                !nellaCartellaCondivisa(contesto.cartellaCondivisa, documento);
            if (!nellaCartellaCondivisa(contesto.cartellaCondivisa, pacchetto) || documentoFuori) {
                LogMessage("Voce con file fuori dalla cartella condivisa: " + pacchetto, ROUTINE,
                           2);
                risultato = 4;
            } else if (const std::string motivo = controllaPacchetto(voce); !motivo.empty()) {
                LogMessage("Pacchetto " + pacchetto + " non integro: " + motivo, ROUTINE, 2);
                risultato = 4;
            } else {
                VerificaArchivioZip(pacchetto);
                LogMessage("Extract manifest from update...", ROUTINE, 3);
                const auto manifest = ExtractManifest(pacchetto, contesto.prodotto.Information());
                if (!manifest) {
                    risultato = 1;
                } else {
                    std::string collegata;
                    const std::string& nomeProdotto = contesto.prodotto.ProductName();
                    if (!documento.empty()) {
                        LogMessage("CreatePendingResource for document...", ROUTINE, 3);
                        auto risorsa =
                            CreatePendingResource(archivio, documento, *manifest, "", nomeProdotto);
                        LogMessage("CreatePendingResource -> OK", ROUTINE, 3);
                        if (!risorsa) {
                            LogMessage("Pending resource non creata per " + documento, ROUTINE, 2);
                        } else if (PubblicaFileInDestinazione(documento,
                                                              risorsa->PercorsoDestinazione)) {
                            LogMessage(
                                "Publish PendingResource filedoc=" + risorsa->PercorsoDestinazione,
                                ROUTINE, 3);
                            std::int32_t numero = 0;
                            archivio.PubblicaRisorsaInAttesa(*risorsa, numero);
                            LogMessage("Publish PendingResource -> OK", ROUTINE, 3);
                            contesto.hlp.VOKDeleteFile(documento);
                            collegata = risorsa->Identificativo;
                        } else {
                            LogMessage(fmt::format("Spostamento {} -> {} FALLITO.", documento,
                                                   risorsa->PercorsoDestinazione),
                                       ROUTINE, 2);
                        }
                    } else {
                        LogMessage("File documento pdf mancante per " + pacchetto, ROUTINE, 2);
                    }
                    LogMessage("CreatePendingResource for update", ROUTINE, 3);
                    auto risorsa = CreatePendingResource(archivio, pacchetto, *manifest, collegata,
                                                         nomeProdotto);
                    if (!risorsa)
                        throw std::runtime_error("Pending resource non creata per " + pacchetto);
                    LogMessage("CreatePendingResource -> OK", ROUTINE, 3);
                    const std::string& destinazione = risorsa->PercorsoDestinazione;
                    if (PubblicaFileInDestinazione(pacchetto, destinazione)) {
                        LogMessage(fmt::format("Spostamento {} -> {} OK.", pacchetto, destinazione),
                                   ROUTINE, 3);
                        LogMessage("Publish PendingResource file=" + destinazione, ROUTINE, 3);
                        std::int32_t numero = 0;
                        archivio.PubblicaRisorsaInAttesa(*risorsa, numero);
                        LogMessage("Publish PendingResource -> OK", ROUTINE, 3);
                        contesto.hlp.VOKDeleteFile(pacchetto);
                        ++pubblicati;
                        risultato = 0;
                    } else {
                        LogMessage(
                            fmt::format("Spostamento {} -> {} FALLITO.", pacchetto, destinazione),
                            ROUTINE, 1);
                        risultato = 2;
                    }
                }
            }
        } else if (stato == 2 || stato == 3) {
            risultato = 4;
        } else if (stato == 0) {
            tuttiPubblicati = false;
            risultato = 4;
        }
        if (tuttiPubblicati && (risultato == 4 || risultato == 2)) tuttiPubblicati = false;
    } catch (const std::exception& e) {
        std::string testo = "Errore inaspettato {ERR} con parametri {0}";
        testo = sostituisci(testo, "{0}", pacchetto);
        testo = sostituisci(testo, "{ERR}", std::string("0-") + e.what());
        LogMessage(testo, ROUTINE, 1);
        tuttiPubblicati = false;
        risultato = 99;
    }
    LogMessage("Result=" + std::to_string(risultato), ROUTINE, 3);
    return risultato;
}

}  // namespace kal::update
