#include "filing_desk/jobs/modulo_stampa.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/core/file_ini.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/ui/dialogo_stampante.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::desk {

namespace {

constexpr int32_t FLAG_DIALOGO = 0x100;
constexpr int TIPO_PENDENTE = 2;
constexpr int TIPO_SEZIONE = 3;
constexpr int TIPO_PARTE_PAGINA = 4;
constexpr int TIPO_PIEDE = 5;
constexpr int ANNULLATO = 2;
constexpr const char* FILE_IMPOSTAZIONI = "opk_stampanti.ini";
constexpr const char* TESTO_STAMPANTE =
    "Impossibile inizializzare la stampante selezionata\r\nStampa annullata!";

struct StatoModulo {
    std::shared_ptr<ui::MotoreStampa> motore;
    int32_t tipoUscita = 0;
    uint32_t finestra = 0;
    int32_t copie = 1;
};
StatoModulo& stato() {
    static StatoModulo s;
    return s;
}

const char* nomeSezione(int tipo) {
    static constexpr const char* nomi[] = {"DEA", "DEB", "DEC", "DED", "DEE"};
    return tipo >= 1 && tipo <= 5 ? nomi[tipo - 1] : nullptr;
}

const char* nomeParte(int numero) {
    static constexpr const char* nomi[] = {"PPA", "PPB", "PPC", "PPD"};
    return numero >= 1 && numero <= 4 ? nomi[numero - 1] : nullptr;
}

// The headings a print repeats on a new page before a section that did not fit: the print is
// told by its section file's name.
struct Ripetizione {
    const char* sezioni;      // the sections concerned, separated by "|"
    const char* fileSezioni;  // a text of the section file's name, "|" between alternatives
    const char* intestazioni[2];
    bool parteDopo;  // then the page part of the section's number
};
constexpr Ripetizione ripetizioni[] = {
    {"DEB", "DMAGVIRT.SDT", {"DEA", nullptr}, false},
    {"DEC|DED", "DMAGVIRT.SDT|LAV668ST.SDT", {"DEA", "DEB"}, false},
    {"DEB|DEC", "LAV190ST.SDT", {"DEA", nullptr}, false},
    {"DED", "QUAAZIST.SDT", {"DEE", nullptr}, true},
    {"DEC", "QUAAZICAUST.SDT", {"DEE", nullptr}, true},
    {"DED", "QUAINDST.SDT", {"DEE", nullptr}, true},
    {"DEB", "LAVL207.SDT", {"DEA", nullptr}, false},
    {"DEC", "LAVL207.SDT", {"DEA", "DEB"}, false},
};

bool inElenco(std::string_view elenco, std::string_view voce, bool contiene) {
    std::size_t inizio = 0;
    while (inizio <= elenco.size()) {
        const std::size_t fine = std::min(elenco.find('|', inizio), elenco.size());
        const std::string_view parte = elenco.substr(inizio, fine - inizio);
        if (contiene ? voce.find(parte) != std::string_view::npos : voce == parte) return true;
        inizio = fine + 1;
    }
    return false;
}

std::string maiuscolo(std::string testo) {
    for (char& c : testo)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return testo;
}

void stampaIntestazioniRipetute(ui::MotoreStampa& motore, std::string_view sezione, int tipo) {
    const std::string file = maiuscolo(motore.FileSezioni());
    for (const Ripetizione& r : ripetizioni) {
        if (!inElenco(r.sezioni, sezione, false) || !inElenco(r.fileSezioni, file, true)) continue;
        for (const char* intestazione : r.intestazioni)
            if (intestazione != nullptr)
                motore.StampaArea(intestazione, fnAltezzaRiservata(motore), TIPO_SEZIONE);
        if (r.parteDopo) fnStampaPartePagina(nullptr, tipo);
    }
}

// Prints an area with no reserve, beginning new pages until it is placed (a fresh page always
// takes it).
void stampaFinoAPosto(ui::MotoreStampa& motore, const std::string& nome, int tipo) {
    if (!motore.StampaArea(nome, 0, tipo)) {
        motore.Avanza();
        motore.StampaArea(nome, 0, tipo);
    }
}

// The callbacks as the engine finds them: each slot holds the handle of a variable holding the
// routine.
filing::CallbackStampa callback0 = &fnStampaAreePendenti, callback1 = &fnStampaSezionePerTipo,
                       callback2 = &fnStampaPartePagina, callback3 = &fnAvanzaStampa,
                       callback5 = &fnTerminaStampaCallback, callback6 = &fnInizializzaStampante;
filing::CallbackRecordStampa callback4 = &fnImpostaRecordStampa;

}  // namespace

RecordStampaParametri& StampaParametri() {
    static RecordStampaParametri record{};
    return record;
}

void sbAzzeraStampaParametri() {
    StampaParametri().fill('\0');
}

void sbImpostaCallbackStampa(char* stampa) {
    static const uint32_t handle[] = {
        core::registraHandle(&callback0), core::registraHandle(&callback1),
        core::registraHandle(&callback2), core::registraHandle(&callback3),
        core::registraHandle(&callback4), core::registraHandle(&callback5),
        core::registraHandle(&callback6)};
    for (int slot = 0; slot < 7; ++slot)
        pds::setIntero(stampa, pds::stampa_parametri::SP_CALLBACK, static_cast<long>(handle[slot]),
                       slot);
}

void sbImpostaMotoreStampa(std::shared_ptr<ui::MotoreStampa> motore) {
    stato().motore = std::move(motore);
}

ui::MotoreStampa* fnMotoreStampaTenuto() {
    return stato().motore.get();
}

bool fnApriFormatoStampa(ui::DialogoStampante& dialogo, const std::string& percorsoFormato,
                         uint32_t finestra, bool opk, std::string_view sezione) {
    StatoModulo& s = stato();
    if (s.motore == nullptr) return false;
    dialogo.Flags(0);
    if ((dialogo.Flags() & FLAG_DIALOGO) == 0) dialogo.Flags(dialogo.Flags() | FLAG_DIALOGO);

    std::string dispositivo, driver, porta;
    int32_t tipoUscita = 0;
    if (opk) {
        const shell::ClsClientApplication contesto;
        const std::string ini = contesto.RadiceDati() + "/" + FILE_IMPOSTAZIONI;
        // Without the settings the print would go to a preview nobody can close: it stops here.
        if (!std::filesystem::is_regular_file(ini)) {
            sbMostraErroreJob("Impostazioni di stampa non trovate: " + ini +
                              "\r\nStampa annullata!");
            return false;
        }
        sbLeggiImpostazioniStampante(ini, sezione, dispositivo, driver, tipoUscita, s.copie);
    } else {
        if (dialogo.Mostra("", ui::finestraDi(finestra)) == ANNULLATO) return false;
        driver = dialogo.NomeDriver;
        dispositivo = dialogo.NomeDispositivo;
        porta = dialogo.Porta;
        tipoUscita = dialogo.TipoUscita;
        s.copie = dialogo.Copie;
    }
    ui::MotoreStampa& motore = *s.motore;
    const shell::ClsClientApplication contesto;
    motore.CartellaUscita(contesto.CartellaLavoro());
    if (!motore.ImpostaStampante(dispositivo, driver, porta)) {
        sbMostraErroreJob(TESTO_STAMPANTE);
        return false;
    }
    s.tipoUscita = tipoUscita;
    s.finestra = finestra;
    if (!motore.ApriFormato(percorsoFormato)) {
        sbMostraErroreJob("Impossibile aprire il formato " + percorsoFormato +
                          "\r\nStampa annullata!");
        return false;
    }
    if (!motore.ImpostaStampante(dispositivo, driver, porta)) {
        sbMostraErroreJob(TESTO_STAMPANTE);
        return false;
    }
    if (!motore.IniziaStampa(s.tipoUscita, 1, s.finestra)) {
        sbMostraErroreJob(TESTO_STAMPANTE);
        motore.ChiudiReport();
        return false;
    }
    return true;
}

bool fnChiudiStampa() {
    ui::MotoreStampa* motore = fnMotoreStampaTenuto();
    if (motore == nullptr) return false;
    const bool consegnata = motore->FineStampa();
    motore->ChiudiReport();
    if (!consegnata) {
        sbMostraErroreJob(TESTO_STAMPANTE);
    } else if (!motore->FileScritto().empty()) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Avviso;
        m.titolo = "Stampa";
        m.testo = "Stampa salvata nel file: " + motore->FileScritto();
        base::servizioMessaggi().mostra(m);
    }
    return false;
}

std::string fnFileRecordPerTipo(int tipo) {
    switch (tipo) {
        case 3:
            return "LAVATELE.REC";
        case 14:
            return "LAVTMPST.REC";
        case 24:
            return "LAVENPAR.REC";
        case 30:
            return "LAVDGVST.REC";
        case 96:
            return "LAVL207.REC";
        case 97:
            return "LAV668ST.REC";
        case 98:
            return "LAV190ST.REC";
        case 99:
            return "LAVCF3ST.REC";
        default:
            return {};
    }
}

bool fnAreaHaCampi(const ui::AreaStampa& area) {
    return !area.Campi().empty();
}

int32_t fnAltezzaRiservata(ui::MotoreStampa& motore) {
    int32_t somma = 0;
    for (const ui::AreaStampa& a : motore.Aree())
        if (a.Tipo() == TIPO_PARTE_PAGINA || a.Tipo() == TIPO_PIEDE) somma += a.Altezza();
    return somma;
}

bool fnBloccoOltrePagina(ui::MotoreStampa& motore, std::initializer_list<const char*> aree) {
    if (motore.AltezzaUsata() == 0) return false;
    int32_t necessaria = motore.AltezzaUsata();
    for (const char* nome : aree)
        if (ui::AreaStampa* area = motore.Area(nome)) necessaria += area->Altezza();
    int32_t piede = 0;
    for (const ui::AreaStampa& area : motore.Aree())
        if (area.Tipo() == TIPO_PIEDE) piede += area.Altezza();
    return necessaria > motore.AltezzaUtile() - piede;
}

int32_t fnStampaAreePendenti(char**, int32_t) {
    ui::MotoreStampa* motore = fnMotoreStampaTenuto();
    if (motore == nullptr) return 0;
    for (const ui::AreaStampa& a : motore->Aree())
        if (a.Tipo() == TIPO_PENDENTE && !a.Stampata() && fnAreaHaCampi(a))
            stampaFinoAPosto(*motore, a.Nome(), TIPO_PENDENTE);
    return 0;
}

int32_t fnStampaSezionePerTipo(char**, int32_t tipo) {
    ui::MotoreStampa* motore = fnMotoreStampaTenuto();
    const char* nome = nomeSezione(static_cast<int16_t>(tipo));
    if (motore == nullptr || nome == nullptr) return 0;
    const std::size_t numero = motore->Aree().size();
    for (std::size_t i = 0; i < numero; ++i) {
        const ui::AreaStampa& a = motore->Aree()[i];
        if (a.Tipo() != TIPO_SEZIONE || a.Nome() != nome || !fnAreaHaCampi(a)) continue;
        if (motore->StampaArea(nome, fnAltezzaRiservata(*motore), TIPO_SEZIONE)) continue;
        fnStampaPartePagina(nullptr, static_cast<int16_t>(tipo));
        motore->Avanza();
        fnStampaAreePendenti(nullptr, 0);
        stampaIntestazioniRipetute(*motore, nome, static_cast<int16_t>(tipo));
        // When the repeated headings leave no room for it either, the section takes a page of
        // its own, where it is always placed.
        if (!motore->StampaArea(nome, fnAltezzaRiservata(*motore), TIPO_SEZIONE)) {
            motore->Avanza();
            motore->StampaArea(nome, 0, TIPO_SEZIONE);
        }
    }
    return 0;
}

int32_t fnStampaPartePagina(char**, int32_t numero) {
    ui::MotoreStampa* motore = fnMotoreStampaTenuto();
    const char* nome = nomeParte(static_cast<int16_t>(numero));
    if (motore == nullptr || nome == nullptr) return 0;
    const std::size_t n = motore->Aree().size();
    for (std::size_t i = 0; i < n; ++i) {
        const ui::AreaStampa& a = motore->Aree()[i];
        if (a.Tipo() == TIPO_PARTE_PAGINA && a.Nome() == nome && fnAreaHaCampi(a))
            stampaFinoAPosto(*motore, nome, TIPO_PARTE_PAGINA);
    }
    return 0;
}

int32_t fnAvanzaStampa(char**, int32_t) {
    if (ui::MotoreStampa* motore = fnMotoreStampaTenuto()) motore->Avanza();
    return 0;
}

int32_t fnImpostaRecordStampa(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    ui::MotoreStampa* motore = fnMotoreStampaTenuto();
    if (motore == nullptr) return 0;
    ui::FileRecordStampa* record = motore->FileRecord(fnFileRecordPerTipo(tipo));
    if (record == nullptr) return 0;
    if (dati == nullptr)
        record->Svuota();
    else
        record->ImpostaBuffer(
            std::string_view(dati, static_cast<std::size_t>(std::max(0, lunghezza))));
    return 0;
}

int32_t fnTerminaStampaCallback(char**, int32_t) {
    if (ui::MotoreStampa* motore = fnMotoreStampaTenuto()) motore->FineStampa();
    return 0;
}

int32_t fnInizializzaStampante(char**, int32_t) {
    StatoModulo& s = stato();
    if (s.motore == nullptr) return 0;
    if (!s.motore->IniziaStampa(s.tipoUscita, static_cast<int16_t>(s.copie), s.finestra)) {
        sbMostraErroreJob(TESTO_STAMPANTE);
        s.motore->ChiudiReport();
    }
    return 0;
}

}  // namespace kal::desk
