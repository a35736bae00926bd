#include "archive_objects/base/uni_env.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/insiemi_descrittori.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_aziende.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"

namespace kal::archivi {

namespace {

constexpr std::string_view CLASSE = "cUniEnv01";

// The archives' file names by identifier; the identifiers missing here have no name.
struct NomeArchivio {
    int id;
    std::string_view nome;
};
constexpr NomeArchivio NOMI[] = {
    {0, "AgrCli"},   {1, "AgrFor"},  {2, "LegCli"},  {3, "LegFor"},    {5, "Ape"},
    {6, "Ape"},      {7, "CausaB"},  {8, "Civa"},    {9, "PerscauB"},  {10, "Causa"},
    {11, "Perscau"}, {12, "scad"},   {13, "banche"}, {15, "valuta"},   {17, "tabpagam"},
    {18, "TabForf"}, {19, "TabGen"}, {20, "PrgFat"}, {21, "PrgFat"},   {22, "SpeAcq"},
    {23, "CFAna"},   {24, "CFAnaV"}, {25, "MsgOpz"}, {27, "Unita"},    {28, "XmlFIL"},
    {29, "CNTSCA"},  {30, "CNTDIS"}, {33, "XmlCfg"}, {34, "ratescad"}, {35, "UniGru"},
    {36, "TabConf"}, {37, "UniTCC"}, {38, "ArcDoc"}, {39, "CivaAn"},
};

// Where an archive lies: the shared accounting tables, the per-company accounting archives, the
// per-year document archive or the installation's base tables.
enum class Area { ContBase, ContAzienda, Anno, Base };

Area areaDati(int id) {
    if ((id >= 7 && id <= 11) || id == 18 || id == 39) return Area::ContBase;
    if ((id >= 29 && id <= 32) || id == 5 || id == 6 || id == 12 || id == 23 || id == 24)
        return Area::ContAzienda;
    if (id == 38) return Area::Anno;
    return Area::Base;
}

// The folder of the empty template, below the data root.
std::string_view cartellaModello(int id) {
    if ((id >= 7 && id <= 11) || id == 18 || id == 28 || id == 39) return "Cont/Base/Idx";
    if (areaDati(id) == Area::ContAzienda) return "Cont/Idx";
    return "Base/Idx";
}

// The modules the archive classes ask about: display name, component file and menu file.
struct Modulo {
    int32_t codice;
    std::string_view nome;
    std::string_view abbreviato;
    std::string_view componente;
    std::string_view menu;
};
constexpr Modulo MODULI[] = {
    {-2, "Contabilità", "Cont.", "contabilita.cmp", "contabilita.mnu"},
    {5, "Parcellazione", "Parc.", "parcellazione.cmp", "parcellazione.mnu"},
    {54, "Contabilità aziende", "Cont. az.", "contabilita_aziende.cmp", "contabilita_aziende.mnu"},
    {64, "Fatturazione", "Fatt.", "fatturazione.cmp", "fatturazione.mnu"},
};

const Modulo* trovaModulo(int32_t codice) {
    for (const auto& m : MODULI)
        if (m.codice == codice) return &m;
    return nullptr;
}

std::string maiuscole(std::string t) {
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}
std::string minuscole(std::string t) {
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

std::string cUniEnv01::membro(std::string_view testo) {
    return fmt::format("{}.{}{}", NOME_LIBRERIA, CLASSE, testo);
}

cUniEnv01::cUniEnv01() : errore_(std::make_shared<cError>()) {
    errore_->ImpostaModulo("Uni");
    std::string passo = "ClsClientApplication";
    try {
        applicazione_ = std::make_unique<shell::ClsClientApplication>();
        passo = "FileSystemObject";
        fileSystem_ = std::make_unique<FileSystemObject>();
        passo = "Components";
        std::error_code e;
        componentiWin32_ = std::filesystem::is_directory(
            env::percorsoReale(RadiceProgrammi() + "/Components/win32"), e);
    } catch (...) {
        errore_->AddError(membro(".Initialize(" + passo + ")"));
    }
}

std::string cUniEnv01::RadiceDati() const {
    return applicazione_ ? applicazione_->RadiceDati() : std::string{};
}
std::string cUniEnv01::RadiceProgrammi() const {
    return applicazione_ ? applicazione_->RadiceProgrammi() : std::string{};
}
std::string cUniEnv01::RadiceProdotto() const {
    std::string p = env::normalizzaSeparatori(env::KalGetEnv32("PathPRODOTTO"));
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p.empty() ? RadiceProgrammi() : p;
}

std::string cUniEnv01::MAX_STRING(int lunghezza) {
    return std::string(static_cast<std::size_t>(std::max(lunghezza, 0)), 'z');
}

int32_t cUniEnv01::MAX_DATE() {
    return core::numeroGiorno(2099, 12, 31);
}

std::string cUniEnv01::GetNomeArchivio(int idArchivio, bool backup) {
    try {
        for (const auto& n : NOMI)
            if (n.id == idArchivio) return std::string(n.nome) + (backup ? "_Bck" : "");
        throw ErroreArchivio(ERR_ARCHIVIO_SENZA_NOME);
    } catch (...) {
        errore_->AddError(membro(fmt::format(".NomeArchivio({})", idArchivio)));
        return {};
    }
}

std::string cUniEnv01::GetPathArchivio(int idArchivio, bool idx, int32_t codiceAzienda,
                                       int32_t anno, bool backup) {
    try {
        const std::string nome = GetNomeArchivio(idArchivio, backup);
        if (nome.empty()) return {};
        const std::string radice = RadiceDati();
        if (idx) return fmt::format("{}/{}/{}", radice, cartellaModello(idArchivio), nome);
        switch (areaDati(idArchivio)) {
            case Area::ContBase:
                return fmt::format("{}/Cont/Base/{}", radice, nome);
            case Area::ContAzienda:
                return fmt::format("{}/Cont/{:05d}/{}", radice, codiceAzienda, nome);
            case Area::Anno:
                return fmt::format("{}/Base/{}{}", radice, nome, anno);
            case Area::Base:
                break;
        }
        return fmt::format("{}/Base/{}", radice, nome);
    } catch (...) {
        errore_->AddError(membro(fmt::format(".PathArchivio({})", idArchivio)));
        return {};
    }
}

std::string cUniEnv01::GetPathFolderAzienda(int32_t modulo, int32_t codiceAzienda) {
    std::string cartella;
    if (modulo == 54) cartella = RadiceDati() + "/Cont";
    if (cartella.empty()) return {};
    const bool quattroCifre = modulo == 128 || modulo == 2097152;
    return quattroCifre ? fmt::format("{}/{:04d}", cartella, codiceAzienda)
                        : fmt::format("{}/{:05d}", cartella, codiceAzienda);
}

std::string cUniEnv01::GetFolderArchivio(int32_t procedura) {
    try {
        switch (procedura) {
            case 1:
            case 4:
                return RadiceDati() + "/Cont";
            case 2:
                return RadiceDati() + "/Adv";
            case 8:
                return RadiceDati() + "/Par";
            case 16:
                return RadiceDati() + "/Mag";
            default:
                return {};
        }
    } catch (...) {
        errore_->AddError(membro(".GetFolderArchivio()"));
        return {};
    }
}

std::unique_ptr<toolbox::AISRecord> cUniEnv01::LoadRecord(int32_t idRecord) {
    try {
        // The descriptor is loaded once for the environment: a set of which no layout is
        // registered does not load.
        if (!descrittoreCaricato_) {
            if (!pds::insiemePresente(DESCRITTORE_ARCHIVI)) throw ErroreArchivio(ERR_DESCRITTORE);
            descrittoreCaricato_ = true;
        }
        const pds::Tracciato* t = pds::trovaLayoutInsieme(DESCRITTORE_ARCHIVI, idRecord);
        if (t == nullptr) throw ErroreArchivio(ERR_LAYOUT);
        return std::make_unique<toolbox::AISRecord>(*t);
    } catch (...) {
        errore_->AddError(membro(fmt::format(".LoadRecord({})", idRecord)));
        return nullptr;
    }
}

std::unique_ptr<toolbox::AISRecord> cUniEnv01::LoadRecordCliPar() {
    try {
        const pds::Tracciato* t = pds::trovaLayoutInsieme("PARCLI02", 0);
        if (t == nullptr) throw ErroreArchivio(ERR_DESCRITTORE);
        return std::make_unique<toolbox::AISRecord>(*t);
    } catch (...) {
        errore_->AddError(membro(".LoadRecordCliPar()"));
        return nullptr;
    }
}

std::string cUniEnv01::GetDescriptionIsamError(int32_t numero, bool punteggiatura) {
    if (!elencoErrori_) {
        std::ifstream f(env::percorsoReale(RadiceProgrammi() + "/etc/errori.lst"),
                        std::ios::binary);
        std::ostringstream s;
        if (f) s << f.rdbuf();
        elencoErrori_ = s.str();
    }
    // Lines "<n>text" or "n text"; the list ends at its end or at a line numbered 0.
    std::istringstream righe(*elencoErrori_);
    std::string riga;
    while (std::getline(righe, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        std::size_t i = 0;
        const bool parentesi = !riga.empty() && riga[0] == '<';
        if (parentesi) i = 1;
        const std::size_t inizio = i;
        while (i < riga.size() && std::isdigit(static_cast<unsigned char>(riga[i])))
            ++i;
        if (i == inizio) continue;
        const long n = std::stol(riga.substr(inizio, i - inizio));
        if (n == 0) break;
        if (parentesi) {
            if (i >= riga.size() || riga[i] != '>') continue;
            ++i;
        } else if (i < riga.size() && riga[i] == ' ') {
            ++i;
        }
        if (n != numero) continue;
        std::string testo = riga.substr(i);
        if (!punteggiatura && !testo.empty() && testo.back() == '.') testo.pop_back();
        return testo;
    }
    return " ";
}

std::string cUniEnv01::cartellaComponenti() const {
    return RadiceProgrammi() + (componentiWin32_ ? "/Components" : "/Bin");
}

bool cUniEnv01::IsModuloAbilitato(int32_t modulo, int controllo) {
    const Modulo* m = trovaModulo(modulo);
    if (m == nullptr) return false;
    if (controllo != 2) return true;
    std::error_code e;
    return std::filesystem::is_regular_file(
        env::percorsoReale(cartellaComponenti() + "/" + std::string(m->componente)), e);
}

std::string cUniEnv01::GetReleaseMenu(int32_t modulo, std::string_view nomeMenu,
                                      std::string_view tag, int lunghezza, int) {
    std::string menu(nomeMenu);
    if (menu.empty()) {
        if (const Modulo* m = trovaModulo(modulo)) menu = m->menu;
    }
    if (!menu.empty()) {
        std::ifstream f(env::percorsoReale(RadiceProgrammi() + "/etc/" + menu), std::ios::binary);
        const std::string cerca = std::string(tag) + "=";
        std::string riga;
        while (f && std::getline(f, riga)) {
            const auto p = riga.find(cerca);
            if (p == std::string::npos) continue;
            std::string r = riga.substr(p + cerca.size(), static_cast<std::size_t>(lunghezza));
            while (!r.empty() && (r.back() == '\r' || r.back() == ' '))
                r.pop_back();
            return r;
        }
    }
    errore_->AddIsamError(membro(".GetReleaseMenu()"), 0, "Menu non valido o corrotto.", menu, "",
                          ERR_ARCHIVIO);
    return {};
}

int cUniEnv01::ControllaVersione(int32_t modulo, std::string_view releaseMinima,
                                 std::string& messaggio, int formato, bool aCapo, int controllo) {
    const std::string release = GetReleaseMenu(modulo, {}, "release", 8, controllo);
    if (release.empty()) return -1;
    if (release >= releaseMinima) return 0;
    if (formato == 1) {
        messaggio +=
            fmt::format("{} release {}{}richiesta la release {} o successiva.",
                        GetNomeModulo(modulo), release, aCapo ? "\n" : ": ", releaseMinima);
    }
    return 1;
}

std::string cUniEnv01::GetNomeModulo(int32_t modulo, bool maiuscolo, bool minuscolo,
                                     bool abbreviato) const {
    const Modulo* m = trovaModulo(modulo);
    if (m == nullptr) return {};
    std::string nome(abbreviato ? m->abbreviato : m->nome);
    if (maiuscolo) return maiuscole(nome);
    if (minuscolo) return minuscole(nome);
    return nome;
}

int64_t cUniEnv01::ExistAnagrafica(int32_t modulo, int32_t codiceAzienda, bool verificaModulo,
                                   std::string& buffer, int32_t& isErrno) {
    if (verificaModulo && !IsModuloAbilitato(modulo, 2)) return 1;
    const char* percorso = nullptr;
    const char* descrittore = nullptr;
    int numeroRecord = 0;
    const char* campoTipo = nullptr;
    const char* campoCodice = nullptr;
    if (modulo == 64) {
        percorso = "/usr/mag/base/pers";
        descrittore = "BasPer01";
        campoTipo = "PTIPORECORD";
        campoCodice = "PCODI";
    } else if (modulo == -2) {
        percorso = "/usr/cont/base/azie";
        descrittore = "ConMain1";
        numeroRecord = 2;
        campoTipo = "DITIRECAZI";
        campoCodice = "DICODNOM";
    } else {
        return 1;
    }
    if (!pds::insiemePresente(descrittore)) return 1;
    const pds::Tracciato* t = pds::trovaLayoutInsieme(descrittore, numeroRecord);
    if (t == nullptr) return ERR_LAYOUT;
    toolbox::AISRecord record(*t);
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorso, 1, 1, 0)) {
        isErrno = archivio.ErroreIsam();
        return isErrno == isam::ENOREC || isErrno == isam::ENOCURR ? 1 : -1;
    }
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    record.Campo(campoTipo)->ImpostaValore("A");
    record.Campo(campoCodice)->ImpostaIntero(codiceAzienda);
    const int stato = record.Refresh();
    archivio.Chiudi();
    if (stato == 0) {
        buffer = record.Buffer();
        return 0;
    }
    if (stato > 0) return 1;
    isErrno = record.ErroreIsam();
    return -1;
}

int32_t cUniEnv01::SyncNewCliForAbilitata(int32_t codiceAzienda, std::string& messaggio) {
    std::string buffer;
    int32_t errore = 0;
    int64_t esito = ExistAnagrafica(AREA_CONTABILITA, codiceAzienda, false, buffer, errore);
    // Without the accounting products' companies archive no company keeps the two in step.
    if (esito == -1 && errore == isam::ENOENT_ARCHIVIO) esito = 1;
    if (esito != 0 && esito != 1) {
        messaggio = fmt::format(
            "L'archivio delle aziende contabili non si legge (errore {}): "
            "la sincronizzazione dei clienti e fornitori della ditta {} "
            "non parte.",
            esito == -1 ? errore : static_cast<int32_t>(esito), codiceAzienda);
        return -1;
    }
    if (esito == 1) return 0;
    toolbox::AISRecord record(pds::uniarc01::conmain1::tracciato);
    record.ImpostaBuffer(buffer);
    std::string_view valore = record.Campo(pds::uniarc01::conmain1::DISINCRCLIFOR.nome)->Testo();
    while (!valore.empty() && (valore.back() == ' ' || valore.back() == '\0'))
        valore.remove_suffix(1);
    return valore == "S" ? 1 : 0;
}

void cUniEnv01::SetCampoChiaveLong(toolbox::RecordField& campo, int32_t valore) {
    if (valore == MAX_LONG && campo.Tipo() == static_cast<int>(toolbox::TipoRecordField::Intero)) {
        campo.ImpostaIntero(MAX_INT);
        return;
    }
    if (!campo.ImpostaIntero(valore)) throw ErroreArchivio(ERR_DATI_NON_VALIDI);
}

}  // namespace kal::archivi
