#include "filing_desk/file/c_import_ascii.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>

#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/anagrafica_unica_aziende.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/labor/dati_anagrafici.hpp"
#include "platform/labor/posizioni_inps_lavoro.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/ui/scrittore_report.hpp"

namespace kal::desk {

namespace fs = std::filesystem;
namespace fa = file_ascii;
namespace au = pds::unica;
namespace ld = pds::lavditte;
namespace lv = pds::lavdip;
namespace in = pds::inps;
namespace mt = pds::mtele;
namespace at = pds::atele;
namespace cd = pds::ced;
namespace tr = pds::tele_r;
namespace tp = pds::tele_p;
namespace co = pds::comuni;

namespace {

// A step of a worker's import that cannot go on; its text goes into the report line.
struct ErroreImport : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::span<char> spazio(pds::Record& r) {
    return {r.dati(), static_cast<std::size_t>(r.lunghezza())};
}
std::span<const char> spazio(const pds::Record& r) {
    return {r.dati(), static_cast<std::size_t>(r.lunghezza())};
}

std::string percorsoAzienda(int azienda, std::string_view archivio) {
    return fmt::format("/usr/lav/{:04d}/{}", azienda, archivio);
}

const fa::CampoRiga& campoRiga(const fa::TracciatoRiga& tracciato, std::string_view nome) {
    const fa::CampoRiga* campo = fa::trovaCampoRiga(tracciato, nome);
    if (campo == nullptr) throw ErroreImport(fmt::format("campo {} assente nella riga", nome));
    return *campo;
}
const pds::Campo& campoArchivio(const pds::Tracciato& tracciato, std::string_view nome) {
    const pds::Campo* campo = pds::trovaCampo(tracciato, nome);
    if (campo == nullptr)
        throw ErroreImport(fmt::format("campo {} assente in archivio <{}>", nome, tracciato.nome));
    return *campo;
}

std::string_view valore(const fa::RigaFile& riga, std::string_view nome) {
    const fa::TracciatoRiga& tracciato =
        riga.genere == fa::GenereRiga::Azienda    ? fa::riga_azi::tracciato
        : riga.genere == fa::GenereRiga::Mittente ? fa::riga_mit::tracciato
                                                  : fa::riga_ind::tracciato;
    return fa::testo(riga, campoRiga(tracciato, nome));
}
std::string valoreRidotto(const fa::RigaFile& riga, std::string_view nome) {
    std::string_view t = valore(riga, nome);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return std::string(t);
}

// A text into an archive's text field, cut to the field's width as the archive stores it.
void scriviTesto(pds::Record& r, const pds::Campo& campo, std::string_view testo, int rip = 0) {
    if (!r.setTesto(campo, testo.substr(0, campo.lunghezza), rip))
        throw ErroreImport(fmt::format("valore non valido per {}", campo.nome));
}

// The line's field into the archive's field: a text as the line holds it, a number, an amount or
// a date by the line field's reading rule (none of them fails: what does not read is 0 or no
// date).
void copiaCampo(pds::Record& r, const pds::Campo& destinazione, const fa::RigaFile& riga,
                const fa::CampoRiga& origine) {
    bool fatto = true;
    switch (destinazione.tipo) {
        case pds::TipoCampo::Testo:
            scriviTesto(r, destinazione, fa::testo(riga, origine));
            return;
        case pds::TipoCampo::Data:
            fatto = r.setData(destinazione, fa::data(riga, origine));
            break;
        case pds::TipoCampo::Decimale:
            fatto = r.setDec(destinazione, origine.lettura == fa::Lettura::Numero
                                               ? fa::numero(riga, origine)
                                               : fa::importo(riga, origine));
            break;
        default:
            fatto = r.setIntero(destinazione,
                                origine.lettura == fa::Lettura::Numero
                                    ? static_cast<long>(fa::numero(riga, origine).parteIntera())
                                    : fa::intero(riga, origine));
            break;
    }
    // A value beyond the field's width is not stored cut: the field keeps 0 (or no date).
    if (fatto) return;
    if (destinazione.tipo == pds::TipoCampo::Decimale)
        r.setDec(destinazione, core::Dec());
    else if (destinazione.tipo == pds::TipoCampo::Data)
        r.setData(destinazione, 0);
    else
        r.setIntero(destinazione, 0);
}

void copia(pds::Record& r, std::string_view campo, const fa::RigaFile& riga,
           std::string_view campoLinea) {
    copiaCampo(r, campoArchivio(r.tracciato(), campo), riga,
               campoRiga(fa::riga_ind::tracciato, campoLinea));
}

// Adds the record or, when its key is there, rewrites it: 0 done, otherwise the archive's error.
int salva(isam::ArchivioAperto& archivio, const pds::Record& r) {
    const int riscritto = archivio.riscriviSeRegistrato(spazio(r), true);
    if (riscritto == 0) return 0;
    if (riscritto < 0) return archivio.errore() != 0 ? archivio.errore() : -1;
    return archivio.aggiungi(spazio(r));
}

bool presente(const pds::Record& r, const pds::Campo& campo) {
    switch (campo.tipo) {
        case pds::TipoCampo::Testo:
            return !r.testoSenzaSpazi(campo).empty();
        case pds::TipoCampo::Decimale:
            return r.dec(campo) != core::Dec();
        case pds::TipoCampo::Data:
            return r.data(campo) != 0;
        default:
            return r.intero(campo) != 0;
    }
}

// Marks section `posizione` (from 1) as present in both section flag sets of the pay data.
void segnaSezione(pds::Record& r, int posizione) {
    r.setTesto(tr::TR_INDICATORI_SEZIONE, "S", posizione - 1);
    r.setTesto(tr::TR_INDICATORI_SEZIONE_2, "S", posizione - 1);
}

// ---------------------------------------------------------------------------------------------
// The unified register and the labour company archive.

int fnCercaAziendaUnica(std::string_view codiceFiscale) {
    isam::ArchivioAperto registro("/usr/base/unica", 'r', 'm');
    if (!registro)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio: {}\\base\\unica",
                                       registro.errore(), env::radiceDati()));
    std::string_view cf = codiceFiscale.substr(0, au::AUCODFI.lunghezza);
    while (!cf.empty() && cf.back() == ' ')
        cf.remove_suffix(1);
    while (!cf.empty() && cf.front() == ' ')
        cf.remove_prefix(1);
    const std::string cercato(cf);
    // A company line without a tax code matches no company of the register.
    if (cercato.empty()) return 0;
    pds::Record r(au::tracciato);
    r.setTesto(au::AUTR, "A");
    r.setIntero(au::AUCODNO, 0);
    int esito = registro.leggiDaChiave(spazio(r));
    while (esito == 0 && r.testo(au::AUTR) == "A") {
        if (r.testoSenzaSpazi(au::AUCODFI) == cercato)
            return static_cast<int>(r.intero(au::AUCODNO));
        esito = registro.leggiSuccessivo(spazio(r));
    }
    if (esito != 0 && esito != isam::ENOREC && esito != isam::ENOCURR)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record unica.", esito));
    return 0;
}

// The town of a postal code in the municipalities' register: its name and province, when the
// register knows the code (the first town of a code several towns share).
struct Comune {
    std::string nome;
    std::string provincia;
};
std::optional<Comune> CodiceComune(std::string_view cap) {
    isam::ArchivioAperto comuni("/usr/base/comuni", 'r', 'm');
    if (!comuni)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio.", comuni.errore()));
    comuni.selezionaChiave(2);
    pds::Record r(co::tracciato);
    scriviTesto(r, co::CO_CAP, cap);
    const int esito = comuni.leggiEsatto(spazio(r));
    if (esito == isam::ENOREC) return std::nullopt;
    if (esito != 0) throw ErroreImport(fmt::format("Errore <{}> in lettura record.", esito));
    return Comune{std::string(r.testoSenzaSpazi(co::CO_NOME)),
                  std::string(r.testoSenzaSpazi(co::CO_PROVINCIA))};
}

// The unified register's record of a company; an empty record when the register does not hold it.
pds::Record fnLeggiRecordUnica(int azienda) {
    pds::Record r(au::tracciato);
    r.setTesto(au::AUTR, "A");
    r.setIntero(au::AUCODNO, azienda);
    isam::ArchivioAperto registro("/usr/base/unica", 'r', 'm');
    if (!registro)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio: {}\\base\\unica",
                                       registro.errore(), env::radiceDati()));
    const int esito = registro.leggiEsatto(spazio(r));
    if (esito != 0 && esito != isam::ENOREC)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record unica.", esito));
    if (esito != 0) {
        pds::Record vuoto(au::tracciato);
        return vuoto;
    }
    return r;
}

bool fnEsisteDittaLavoro(int azienda) {
    isam::ArchivioAperto ditte("/usr/lav/base/lavditte", 'r', 'm');
    if (!ditte)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio: {}\\lav\\base\\lavditte",
                                       ditte.errore(), env::radiceDati()));
    pds::Record r(ld::tracciato);
    r.setTesto(ld::LD_TIPO, "A");
    r.setIntero(ld::LD_DITTA, azienda);
    const int esito = ditte.leggiEsatto(spazio(r));
    if (esito != 0 && esito != isam::ENOREC)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record.", esito));
    return esito == 0;
}

// ---------------------------------------------------------------------------------------------
// The worker register and the INPS positions of the company.

bool fnEsisteLavoratore(int azienda, const fa::RigaFile& lavoratore) {
    isam::ArchivioAperto registro(percorsoAzienda(azienda, "lavdip"), 'r', 'm');
    if (!registro)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio.", registro.errore()));
    registro.selezionaChiave(lv::CHIAVE_LAVORATORE);
    pds::Record r(lv::tracciato);
    r.setTesto(lv::LV_TIPO, "A");
    r.setIntero(lv::LV_ANNO, 0);
    scriviTesto(r, lv::LV_CODICE_LAVORATORE, valore(lavoratore, "CFLAVORATORE"));
    r.setIntero(lv::LV_NUMERO, 0);
    const std::string cercato(r.testo(lv::LV_CODICE_LAVORATORE));
    const int esito = registro.leggiDaChiave(spazio(r));
    if (esito != 0 && esito != isam::ENOREC && esito != isam::ENOCURR)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record.", esito));
    return esito == 0 && r.testo(lv::LV_TIPO) == "A" && r.intero(lv::LV_ANNO) == 0 &&
           r.testo(lv::LV_CODICE_LAVORATORE) == cercato;
}

// The code of a new worker of the register: the highest code of its current master records
// (year 0) plus one, 1 for the first.
int fnNuovoCodiceLavoratore(isam::ArchivioAperto& registro) {
    registro.selezionaChiave(0);
    pds::Record r(lv::tracciato);
    r.setTesto(lv::LV_TIPO, "A");
    r.setIntero(lv::LV_NUMERO, 0);
    r.setIntero(lv::LV_ANNO, 0);
    long ultimo = 0;
    int esito = registro.leggiDaChiave(spazio(r));
    while (esito == 0 && r.testo(lv::LV_TIPO) == "A") {
        if (r.intero(lv::LV_ANNO) == 0) ultimo = std::max(ultimo, r.intero(lv::LV_NUMERO));
        esito = registro.leggiSuccessivo(spazio(r));
    }
    if (esito != 0 && esito != isam::ENOREC && esito != isam::ENOCURR)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record.", esito));
    return static_cast<int>(ultimo + 1);
}

// The block describing the worker record handed to the worker-register service; its record slot
// holds 0, the record's bytes going beside it.
constexpr labor::commonsvc1::ParametriAnagrafici PARAMETRI_NUOVO_LAVORATORE = {
    7,  0,  -1, 7,  0,  -1, -1, -1, -1, 4,  1,  -1, 5,  2,  -1, -1, 17, -1, -1, 18, -1, -1, 14,
    -1, -1, 15, -1, -1, 16, -1, -1, 4,  -1, -1, 3,  -1, -1, 6,  -1, -1, 5,  -1, -1, 7,  -1, -1,
    8,  -1, 0,  -1, 4,  -1, -1, 3,  -1, -1, 6,  -1, -1, 5,  -1, -1, 0,  0,  0,  0,  0,  0};
static_assert(
    PARAMETRI_NUOVO_LAVORATORE[labor::commonsvc1::POSTO_RECORD_PARAMETRI_ANAGRAFICI - 1] == -1 &&
    PARAMETRI_NUOVO_LAVORATORE[labor::commonsvc1::POSTO_RECORD_PARAMETRI_ANAGRAFICI] == 0 &&
    PARAMETRI_NUOVO_LAVORATORE[61] == -1 && PARAMETRI_NUOVO_LAVORATORE[62] == 0);

void ImportazioneLavoratore(int azienda, const fa::RigaFile& lavoratore) {
    isam::ArchivioAperto registro(percorsoAzienda(azienda, "lavdip"), 'u', 'm');
    if (!registro)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio.", registro.errore()));
    const int codice = fnNuovoCodiceLavoratore(registro);
    pds::Record r(lv::tracciato);
    r.setTesto(lv::LV_TIPO, "A");
    r.setIntero(lv::LV_ANNO, 0);
    r.setIntero(lv::LV_NUMERO, codice);
    // A new worker is declared in no kind until the user says so.
    for (int k = 0; k < lv::LV_DICHIARATO.ripetizioni; ++k)
        r.setTesto(lv::LV_DICHIARATO, "N", k);
    scriviTesto(r, lv::LV_CODICE_LAVORATORE, valore(lavoratore, "CFLAVORATORE"));
    scriviTesto(r, lv::LV_COGNOME, valore(lavoratore, "COGNOME"));
    scriviTesto(r, lv::LV_NOME, valore(lavoratore, "NOME"));
    const int esito = salva(registro, r);
    if (esito != 0) throw ErroreImport(fmt::format("Scrittura anagrafica corrente:{}", esito));
    // The new worker goes to the worker-register service too; its answer does not change the
    // import, which has his master record.
    labor::commonsvc1::RichiestaDatiAnagrafici richiesta;
    richiesta.operazione = labor::commonsvc1::OPERAZIONE_NUOVO_LAVORATORE;
    richiesta.parametri = PARAMETRI_NUOVO_LAVORATORE;
    richiesta.valore1 = 4;
    richiesta.valore2 = 2;
    richiesta.valore3 = 1;
    richiesta.record = spazio(r);
    labor::commonsvc1::DatiAnagrafici(richiesta);
}

// The company's INPS position of the worker line's registration number, looked up among the
// company's positions; 0 when it has none.
int fnCercaPosizioneINPS(int azienda, std::string_view matricola) {
    isam::ArchivioAperto posizioni("/usr/lav/base/lavinps", 'r', 'm');
    if (!posizioni)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio.", posizioni.errore()));
    pds::Record r(pds::lavinps::tracciato);
    r.setTesto(in::IN_TIPO, "A");
    r.setIntero(in::IN_DITTA, azienda);
    r.setIntero(in::IN_NUMERO, 0);
    const std::string cercata(matricola.substr(0, in::IN_CODICE.lunghezza));
    int esito = posizioni.leggiDaChiave(spazio(r));
    while (esito == 0 && r.testo(in::IN_TIPO) == "A" && r.intero(in::IN_DITTA) == azienda) {
        if (r.testoSenzaSpazi(in::IN_CODICE) == cercata)
            return static_cast<int>(r.intero(in::IN_NUMERO));
        esito = posizioni.leggiSuccessivo(spazio(r));
    }
    if (esito != 0 && esito != isam::ENOREC && esito != isam::ENOCURR)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record.", esito));
    return 0;
}

void ImportazionePosizioneINPS(int azienda, std::string_view matricola,
                               const fa::RigaFile& rigaAzienda) {
    isam::ArchivioAperto posizioni("/usr/lav/base/lavinps", 'u', 'm');
    if (!posizioni)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio.", posizioni.errore()));
    pds::Record r(pds::lavinps::tracciato);
    r.setTesto(in::IN_TIPO, "A");
    r.setIntero(in::IN_DITTA, azienda);
    r.setIntero(in::IN_NUMERO, 0);
    const int numero = labor::stores::fnLAVCercaLastPosW32(r.dati(), "/usr/lav/base/lavinps", 3);
    if (numero <= 0) throw ErroreImport("Errore in numerazione posizioni INPS.");
    r.setIntero(in::IN_NUMERO, numero);
    scriviTesto(r, in::IN_CODICE, matricola);
    scriviTesto(r, in::INPCSC, valore(rigaAzienda, "CSC"));
    scriviTesto(r, in::INPCODAUT, valore(rigaAzienda, "CA"));
    const int esito = salva(posizioni, r);
    if (esito != 0) throw ErroreImport(fmt::format("Scrittura anagrafica corrente:{}", esito));
}

// ---------------------------------------------------------------------------------------------
// The worker's declaration of the month.

// The worker-line fields of the worker's month record, for every worker.
struct Copia {
    std::string_view archivio;
    std::string_view linea;
};
constexpr Copia DATI_MESE[] = {
    {"MTCOGN", "COGNOME"},
    {"MTNOME", "NOME"},
    {"MTELIMINA", "ELIMINA"},
    {"MTDQUAL1", "DIP_QUALIFICA1"},
    {"MTDQUAL2", "DIP_QUALIFICA2"},
    {"MTDQUAL3", "DIP_QUALIFICA3"},
    {"MTDTIPCON", "TIPOCONTRIBUZIONE"},
    {"MTDCODCOM", "CODICECOMUNE"},
    {"MTDCODCONTR4", "CODICECONTRATTO"},
    {"MTDTFRACC", "TFR"},
    {"MTDASSGG", "GIORNOASSUNZIONE"},
    {"MTDASSTIP", "TIPOASSUNZIONE"},
    {"MTDCESSGG", "GIORNOCESSAZIONE"},
    {"MTDCESSTIP", "TIPOCESSAZIONE"},
    {"MTDANFTAB", "TABELLAANF"},
    {"MTDANFCOMP", "NCOMPONENTIANF"},
    {"MTDANFCLA", "CLASSEANF"},
    {"MTCTIPRAP", "TIPORAPPORTO"},
    {"MTCCODATT", "CODICEATTIVITA"},
    {"MTCIMPONIB", "IMPONIBILE"},
    {"MTCALIQ", "ALIQUOTA"},
    {"MTCALTASS", "ALTRAASSICURAZIONE"},
    {"MTCDAL", "DAL"},
    {"MTCAL", "AL"},
    {"MTCCODCAL", "CODICECALAMITA"},
    {"MTCCODCERT", "CODICECERTIFICAZIONE"},
    {"MTDORACON", "ORARIOCONTRATTUALE"},
    {"MTDPERCPT", "PERCPARTTIME"},
    {"MTDNUMMENS", "NUMMENSILITA"},
};
// The previous month's worker data of an employee.
constexpr Copia DATI_MESE_PRECEDENTE[] = {
    {"MTDCODCOM", "CODICECOMUNE_MP"},
    {"MTDCODCONTR4", "CODICECONTRATTO_MP"},
    {"MTDTFRACC", "TFR_MP"},
    {"MTDASSGG", "GIORNOASSUNZIONE_MP"},
    {"MTDASSTIP", "TIPOASSUNZIONE_MP"},
    {"MTDCESSGG", "GIORNOCESSAZIONE_MP"},
    {"MTDCESSTIP", "TIPOCESSAZIONE_MP"},
    {"MTDANFTAB", "TABELLAANF_MP"},
    {"MTDANFCOMP", "NCOMPONENTIANF_MP"},
    {"MTDANFCLA", "CLASSEANF_MP"},
    {"MTDORACON", "ORARIOCONTRATTUALE_MP"},
    {"MTDPERCPT", "PERCPARTTIME_MP"},
    {"MTDNUMMENS", "NUMMENSILITA_MP"},
};
// The TFR and complementary pension block of the line into the worker's TFR record. The line's
// choice (its kind, date and the worker's enrolments) is the destination he holds, or, with
// TFR_ELIMINA "S", the earlier choice the file cancels: that one goes to the cancellation's own
// fields beside the flag, where the file declares it as a destination to delete, and the
// destination's details (treasury fund, supplementary fund) are not kept with it, since a
// cancelled choice declares none. The month's amounts go to their fields in both cases.
struct DatoTfr {
    const pds::Campo* campo;
    std::string_view linea;
    const pds::Campo* annullata;  // the field of a cancelled choice; nullptr: not kept then
    bool scelta;                  // a field of the choice, which a cancellation moves or drops
};
constexpr DatoTfr DATI_TFR[] = {
    {&tp::TPTFRTIPSCE, "TIPOSCELTA", &tp::TPTFRTIPSCE2, true},
    {&tp::TPSCEDESTFR, "DATASCELTA", &tp::TPSCEDESTFR2, true},
    {&tp::TPTFRISCPREVOBB, "ISCRIZPREVOBBL", &tp::TPTFRISCPREOBB2, true},
    {&tp::TPTFRISCPREVCOM, "ISCRIZPREVCOMPL", &tp::TPTFRISCPRECOM2, true},
    {&tp::TPTFR_FT, "FONDOTESORERIA", nullptr, true},
    {&tp::TPTFRDATADE, "DATAADESIONE", nullptr, true},
    {&tp::TPTFRCODCOV, "FORMAPREVCOMPL", nullptr, true},
    {&tp::TPTFRTIPQUO, "TIPOQUOTAPREVCOMPL", nullptr, true},
    {&tp::TPTFRMISPER, "MISURAPERCPREVCOMPL", nullptr, true},
    {&tp::TPTFRBASCAL, "BASECALCOLOTFR", nullptr, false},
    {&tp::TPBASCALPC, "BASECALCOLOPREVCOMPL", nullptr, false},
    {&tp::TPTFRIMPCOR, "IMPORTOCORRENTE", nullptr, false},
    {&tp::TPTFRIMPPRE, "IMPORTOPREGRESSO", nullptr, false},
    {&tp::TPTFRRIVAL, "RIVALUTAZIONE", nullptr, false},
    {&tp::TPTFRIMPLIQ, "IMPORTOLIQUIDAZIONE", nullptr, false},
    {&tp::TPTFRIMPANT, "IMPORTOANTICIPAZIONE", nullptr, false},
    {&tp::TPTFRRECCON, "RECUPEROCONTRIBUZIONE", nullptr, false},
    {&tp::TPTFRIMPSOS, "IMPOSTASOSTITUTIVA", nullptr, false},
    {&tp::TPTFRFICOR, "IMPORTOCORRENTE_FI", nullptr, false},
    {&tp::TPTFRFIPRE, "IMPORTOPREGRESSO_FI", nullptr, false},
};

// What a cancelled choice must name, as the worker's TFR section asks on saving: INPS takes a
// destination to delete only with its kind, date and the worker's enrolments.
struct DatoAnnullata {
    std::string_view linea;
    const char* etichetta;
};
constexpr DatoAnnullata DATI_ANNULLATA[] = {
    {"TIPOSCELTA", "Tipo scelta"},
    {"DATASCELTA", "Data scelta"},
    {"ISCRIZPREVOBBL", "Iscrizione previdenza obbligatoria"},
    {"ISCRIZPREVCOMPL", "Iscrizione previdenza complementare"},
};

// The report's text for a cancellation that lacks any of them (empty when the line's block can
// be kept): such a block is not stored, since the month's file would declare a cancelled choice
// INPS refuses; the consultant keys it in the worker's TFR section.
std::string fnDifettoCancellazioneTfr(const fa::RigaFile& riga) {
    if (valore(riga, "TFR_ELIMINA") != "S") return {};
    std::string mancanti;
    for (const DatoAnnullata& d : DATI_ANNULLATA)
        if (valoreRidotto(riga, d.linea).empty())
            mancanti += (mancanti.empty() ? "" : ", ") + std::string(d.etichetta);
    if (mancanti.empty()) return {};
    return mancanti +
           " (Denunce individuali - Gestione TFR - Elimina): campo obbligatorio, dati TFR non "
           "importati";
}

// Copies the block into the TFR record; answers whether the line holds any of it (the
// cancellation flag "S" or any field filled).
bool sbCaricaDatiTfr(pds::Record& r, const fa::RigaFile& riga) {
    const bool annulla = valore(riga, "TFR_ELIMINA") == "S";
    bool presenti = annulla;
    scriviTesto(r, tp::TPTFRELIMINA, valore(riga, "TFR_ELIMINA"));
    for (const DatoTfr& d : DATI_TFR) {
        const fa::CampoRiga& origine = campoRiga(fa::riga_ind::tracciato, d.linea);
        presenti = presenti || !valoreRidotto(riga, d.linea).empty();
        if (!annulla || !d.scelta)
            copiaCampo(r, *d.campo, riga, origine);
        else if (d.annullata != nullptr)
            copiaCampo(r, *d.annullata, riga, origine);
    }
    return presenti;
}

// The pay data of a month (the previous month's with `suffisso` "_MP"); answers whether any of
// the data that mark the previous month's pay data as present was filled.
bool sbCaricaDatiRetributivi(pds::Record& r, const fa::RigaFile& riga, std::string_view suffisso) {
    const std::string s(suffisso);
    bool datiPresenti = false;
    auto copiaSegna = [&](const std::string& archivio, const std::string& linea) {
        copia(r, archivio, riga, linea);
        datiPresenti = datiPresenti || presente(r, campoArchivio(r.tracciato(), archivio));
    };
    copia(r, "TRRTIPLAV", riga, "TIPOLAVORATORE" + s);
    if (s.empty()) {
        copia(r, "TRRRETRTEOR", riga, "RETRIBUZIONETEORICA");
        copia(r, "TRRIMPONIB_C", riga, "IMPONIBILEINPS");
    }
    copiaSegna("TRRGGRETR", "GIORNIRETRIBUITI" + s);
    copiaSegna("TRRSETTUTI", "SETTIMANEUTILI" + s);
    for (int n = 1; n <= 6; ++n) {
        copiaSegna(fmt::format("TRPROSET{}", n), fmt::format("SETTIMPROGR{}{}", s, n));
        copiaSegna(fmt::format("TRTIPCOP{}", n), fmt::format("SETTIMTIPOCOPER{}{}", s, n));
        for (int k = 1; k <= 19; ++k)
            copiaSegna(fmt::format("TRCODEVE{}_{}", n, k),
                       fmt::format("SETTIMCOEVENTO{}{}_{}", s, n, k));
    }
    for (int k = 1; k <= 19; ++k) {
        copiaSegna(fmt::format("TRACCEVE{}", k), fmt::format("ACCREDCODEVENTO{}{}", s, k));
        copiaSegna(fmt::format("TRACCDIF{}", k), fmt::format("ACCREDDIFFERENZA{}{}", s, k));
        copiaSegna(fmt::format("TRACCSET{}", k), fmt::format("ACCREDSETTIMANA{}{}", s, k));
    }
    return datiPresenti;
}

struct Denuncia {
    pds::Record mese{mt::tracciato};
    pds::Record mittente{cd::tracciato};
    pds::Record periodo{at::tracciato};
    pds::Record retributivi{tr::tracciato};
    pds::Record mesePrecedente{mt::tracciato};
    pds::Record retributiviPrecedenti{tr::tracciato};
    pds::Record tfr{tp::tracciato};
    bool dipendente = false;
    bool tfrPresente = false;
    std::string tfrRifiutato;  // why the line's TFR block is not stored; empty: it is
};

void chiaveMese(pds::Record& r, const fa::RigaFile& lavoratore) {
    const char tipo = valore(lavoratore, "TR_LAV").front();
    scriviTesto(r, mt::MTTR_PER, std::string{tipo, 'C'});
    r.setIntero(mt::MTMESE, fa::interoDaTesto(valore(lavoratore, "MESEDENUNCIA")));
    r.setIntero(mt::MTANNO, fa::interoDaTesto(valore(lavoratore, "ANNODENUNCIA")));
    scriviTesto(r, mt::MTMATRINPS, valore(lavoratore, "MATRICOLA"));
    scriviTesto(r, mt::MTCFDIP, valore(lavoratore, "CFLAVORATORE"));
}

// True when the worker's month is already declared with the same qualification (an employee) or
// the same relationship and rate (any other worker).
bool fnEsisteDenunciaLavoratore(int azienda, const fa::RigaFile& lavoratore) {
    isam::ArchivioAperto mtele(percorsoAzienda(azienda, "mtele"), 'r', 'm');
    if (!mtele)
        throw ErroreImport(fmt::format("Errore <{}> in apertura archivio.", mtele.errore()));
    pds::Record cercato(mt::tracciato);
    chiaveMese(cercato, lavoratore);
    cercato.setIntero(mt::MTNUMELE, 0);
    pds::Record r = cercato;
    int esito = mtele.leggiDaChiave(spazio(r));
    const bool dipendente = valore(lavoratore, "TR_LAV").front() == 'D';
    while (esito == 0) {
        for (const pds::Campo* c :
             {&mt::MTTR_PER, &mt::MTANNO, &mt::MTMESE, &mt::MTMATRINPS, &mt::MTCFDIP})
            if (r.testo(*c) != cercato.testo(*c)) return false;
        auto uguale = [&](std::string_view campo, std::string_view linea) {
            pds::Record atteso(mt::tracciato);
            copia(atteso, campo, lavoratore, linea);
            const pds::Campo& c = campoArchivio(mt::tracciato, campo);
            return r.testo(c) == atteso.testo(c);
        };
        if (dipendente
                ? uguale("MTDQUAL1", "DIP_QUALIFICA1") && uguale("MTDQUAL2", "DIP_QUALIFICA2") &&
                      uguale("MTDQUAL3", "DIP_QUALIFICA3") &&
                      uguale("MTDTIPCON", "TIPOCONTRIBUZIONE")
                : uguale("MTCTIPRAP", "TIPORAPPORTO") && uguale("MTCALIQ", "ALIQUOTA"))
            return true;
        esito = mtele.leggiSuccessivo(spazio(r));
    }
    if (esito != isam::ENOREC && esito != isam::ENOCURR)
        throw ErroreImport(fmt::format("Errore <{}> in lettura record.", esito));
    return false;
}

// The element number of the worker's month: one more than the highest of his records of the same
// kind, month, position and tax code.
int fnProssimoNumeroElemento(int azienda, const pds::Record& mese) {
    const auto cerca = editor::routineEditor().fnCercaUltimoW32;
    const std::string archivio = percorsoAzienda(azienda, "mtele");
    const int numero = cerca != nullptr ? cerca(mese.dati(), archivio.c_str(), 32) : -1;
    // A number the archive cannot give, or one beyond the 2-byte key, would key the worker's
    // records under a number that is not his: the worker is not imported.
    if (numero < 1 || numero > 32767)
        throw ErroreImport(numero > 32767
                               ? "Numerazione esaurita in archivio <mtele>."
                               : fmt::format("Errore <{}> in apertura archivio <mtele>.", numero));
    return numero;
}

void sbPreparaRecordDenuncia(Denuncia& d, int azienda, const fa::RigaFile& lavoratore) {
    d.mese.svuota();
    chiaveMese(d.mese, lavoratore);
    d.mese.setIntero(mt::MTNUMELE, 0);
    d.mese.setIntero(mt::MTNUMELE, fnProssimoNumeroElemento(azienda, d.mese));
    scriviTesto(d.mese, mt::MTQUADRISEL, "SSS");
    scriviTesto(d.mese, mt::MTQUADRICOM, "SSS");
    d.dipendente = d.mese.testo(mt::MTTR_PER).front() == 'D';

    d.mittente.svuota();
    std::string base;
    if (fnLeggiRecordCed(base, 0)) d.mittente = pds::Record(cd::tracciato, base);
    d.mittente.setIntero(cd::CDANNO, d.mese.intero(mt::MTANNO));
    d.mittente.setIntero(cd::CDMESE, d.mese.intero(mt::MTMESE));

    d.periodo.svuota();
    d.periodo.setTesto(at::ATTR, "A");
    d.periodo.setIntero(at::ATANNO, d.mese.intero(mt::MTANNO));
    d.periodo.setIntero(at::ATMESE, d.mese.intero(mt::MTMESE));
    d.periodo.setIntero(at::ATCODAZI, azienda);
    scriviTesto(d.periodo, at::ATMATRINPS, d.mese.testo(mt::MTMATRINPS));

    d.retributivi.svuota();
    d.mesePrecedente.svuota();
    d.retributiviPrecedenti.svuota();
    d.tfr.svuota();
    d.tfrPresente = false;
    if (!d.dipendente) return;
    auto chiaveRetributivi = [&](pds::Record& r, std::string_view tipo) {
        scriviTesto(r, tr::TRTR_PER, tipo);
        r.setIntero(tr::TRMESE, d.mese.intero(mt::MTMESE));
        r.setIntero(tr::TRANNO, d.mese.intero(mt::MTANNO));
        scriviTesto(r, tr::TRMATRINPS, d.mese.testo(mt::MTMATRINPS));
        scriviTesto(r, tr::TRCFDIP, d.mese.testo(mt::MTCFDIP));
        r.setIntero(tr::TRNUMELE, d.mese.intero(mt::MTNUMELE));
        r.setIntero(tr::TRDATRET, 1);
    };
    chiaveRetributivi(d.retributivi, "RC");
    segnaSezione(d.retributivi, 4);
    chiaveRetributivi(d.retributiviPrecedenti, "RP");
    scriviTesto(d.mesePrecedente, mt::MTTR_PER, "DP");
    for (const pds::Campo* c : {&mt::MTMESE, &mt::MTANNO, &mt::MTNUMELE})
        d.mesePrecedente.setIntero(*c, d.mese.intero(*c));
    for (const pds::Campo* c : {&mt::MTMATRINPS, &mt::MTCFDIP})
        scriviTesto(d.mesePrecedente, *c, d.mese.testo(*c));
    // The TFR record of the month, keyed as the pay data.
    scriviTesto(d.tfr, tp::TPTR_PER, "PC");
    d.tfr.setIntero(tp::TPMESE, d.mese.intero(mt::MTMESE));
    d.tfr.setIntero(tp::TPANNO, d.mese.intero(mt::MTANNO));
    scriviTesto(d.tfr, tp::TPMATRINPS, d.mese.testo(mt::MTMATRINPS));
    scriviTesto(d.tfr, tp::TPCFDIP, d.mese.testo(mt::MTCFDIP));
    d.tfr.setIntero(tp::TPNUMELE, d.mese.intero(mt::MTNUMELE));
    d.tfr.setIntero(tp::TPDATRET, d.retributivi.intero(tr::TRDATRET));
}

// The company-line fields of the company period record of the month.
struct DatoPeriodo {
    const pds::Campo* campo;
    std::string_view linea;
};
constexpr DatoPeriodo DATI_PERIODO[] = {
    {&at::ATCODAUT1, "CA"}, {&at::ATCSC1, "CSC"}, {&at::ATISTAT, "ISTAT"}, {&at::ATCAP, "CAP"}};

void sbCaricaDatiDenuncia(Denuncia& d, const fa::RigaFile& azienda,
                          const fa::RigaFile& lavoratore) {
    for (const DatoPeriodo& c : DATI_PERIODO)
        copiaCampo(d.periodo, *c.campo, azienda, campoRiga(fa::riga_azi::tracciato, c.linea));
    for (const Copia& c : DATI_MESE)
        copia(d.mese, c.archivio, lavoratore, c.linea);
    if (!d.dipendente) return;
    sbCaricaDatiRetributivi(d.retributivi, lavoratore, "");
    d.tfrPresente = sbCaricaDatiTfr(d.tfr, lavoratore);
    d.tfrRifiutato = fnDifettoCancellazioneTfr(lavoratore);
    if (d.tfrPresente) segnaSezione(d.retributivi, 21);
    bool precedente = false;
    for (const Copia& c : DATI_MESE_PRECEDENTE) {
        copia(d.mesePrecedente, c.archivio, lavoratore, c.linea);
        precedente =
            precedente || presente(d.mesePrecedente, campoArchivio(mt::tracciato, c.archivio));
    }
    if (precedente) segnaSezione(d.retributivi, 22);
    if (sbCaricaDatiRetributivi(d.retributiviPrecedenti, lavoratore, "_MP"))
        segnaSezione(d.retributivi, 23);
}

void scrivi(const std::string& percorso, std::string_view nome,
            std::initializer_list<const pds::Record*> record) {
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio)
        throw ErroreImport(
            fmt::format("Errore <{}> in apertura archivio <{}>.", archivio.errore(), nome));
    for (const pds::Record* r : record) {
        const int esito = salva(archivio, *r);
        if (esito != 0)
            throw ErroreImport(fmt::format("Errore <{}> in scrittura archivio <{}>.", esito, nome));
    }
}

// The company period of the month: a record already there (an earlier import, the monthly
// computation) keeps every other field it holds; the line gives only the company's four fields.
void scriviPeriodo(const pds::Record& periodo) {
    isam::ArchivioAperto archivio("/usr/lav/base/atele", 'u', 'm');
    if (!archivio)
        throw ErroreImport(
            fmt::format("Errore <{}> in apertura archivio <atele>.", archivio.errore()));
    pds::Record r = periodo;
    if (archivio.leggiEsatto(spazio(r)) == 0)
        for (const DatoPeriodo& c : DATI_PERIODO)
            pds::copia(r.dati(), periodo.dati(), *c.campo);
    else
        r = periodo;
    const int esito = salva(archivio, r);
    if (esito != 0)
        throw ErroreImport(fmt::format("Errore <{}> in scrittura archivio <atele>.", esito));
}

// The TFR record of the month: a record already there under the key (written by the monthly
// computation or the editor) keeps every other field it holds; the block's fields come from the
// line.
void scriviTfr(const pds::Record& tfr, int azienda) {
    isam::ArchivioAperto archivio(percorsoAzienda(azienda, "tele_p"), 'u', 'm');
    if (!archivio)
        throw ErroreImport(
            fmt::format("Errore <{}> in apertura archivio <tele_p>.", archivio.errore()));
    pds::Record r = tfr;
    if (archivio.leggiEsatto(spazio(r)) == 0) {
        // A cancellation leaves the destination held there as it is.
        const bool annulla = tfr.testo(tp::TPTFRELIMINA) == "S";
        pds::copia(r.dati(), tfr.dati(), tp::TPTFRELIMINA);
        for (const DatoTfr& c : DATI_TFR) {
            if (!annulla || !c.scelta) pds::copia(r.dati(), tfr.dati(), *c.campo);
            if (annulla && c.annullata != nullptr) pds::copia(r.dati(), tfr.dati(), *c.annullata);
        }
    } else {
        r = tfr;
    }
    const int esito = salva(archivio, r);
    if (esito != 0)
        throw ErroreImport(fmt::format("Errore <{}> in scrittura archivio <tele_p>.", esito));
}

void fnScriviDenunciaLavoratore(const Denuncia& d, int azienda) {
    scrivi("/usr/lav/base/ced", "ced", {&d.mittente});
    scriviPeriodo(d.periodo);
    if (d.dipendente) {
        scrivi(percorsoAzienda(azienda, "mtele"), "mtele", {&d.mese, &d.mesePrecedente});
        scrivi(percorsoAzienda(azienda, "tele_r"), "tele_r",
               {&d.retributivi, &d.retributiviPrecedenti});
        if (d.tfrPresente && d.tfrRifiutato.empty()) scriviTfr(d.tfr, azienda);
    } else {
        scrivi(percorsoAzienda(azienda, "mtele"), "mtele", {&d.mese});
    }
}

std::string tagliaNome(const fa::RigaFile& lavoratore, std::size_t massimo) {
    std::string nome =
        valoreRidotto(lavoratore, "COGNOME") + " " + valoreRidotto(lavoratore, "NOME");
    if (nome.size() > massimo) nome.resize(massimo);
    return nome;
}

}  // namespace

std::string fnDescrizioneTipoLavoratore(std::string_view tipo) {
    if (tipo == "D") return "Dipendente";
    if (tipo == "C") return "Collaboratore";
    if (tipo == "P") return "Percipiente";
    return "";
}

cImportAscii::~cImportAscii() {
    TerminateImport();
}

void cImportAscii::InitImport(std::istream& file) {
    file_ = &file;
    labor::fnLeggiAnnoContabileLavW32(annoContabile_);
}

void cImportAscii::TerminateImport() {
    file_ = nullptr;
}

void cImportAscii::sbAggiungiRiga(std::string riga) {
    report_.push_back(std::move(riga));
}

void cImportAscii::sbLineaReport(char sinistra, char riempimento, char destra) {
    std::string riga(LARGHEZZA_REPORT_IMPORT, riempimento);
    riga.front() = sinistra;
    riga.back() = destra;
    sbAggiungiRiga(std::move(riga));
}

void cImportAscii::sbRigaCorrente(int numero) {
    rigaCorrente_ = numero;
    if (!cambioRiga_) return;
    std::int32_t detta = numero;
    cambioRiga_(detta);
}

bool cImportAscii::Importa() {
    if (file_ == nullptr || !*file_) {
        if (listaErrori_) listaErrori_();
        return false;
    }
    report_.clear();
    const fa::FileAscii file = fa::fnLeggiFileAscii(*file_);
    righeLette_ += file.righe;
    for (const fa::Segnalazione& s : file.scarti)
        sbAggiungiRiga(fa::testoSegnalazione(s) + ": riga non importata");
    for (const fa::Segnalazione& s : file.avvisi)
        sbAggiungiRiga(fa::testoSegnalazione(s));
    // A failure that none of the steps expects ends the run at its line, told in the report,
    // which the caller still shows.
    try {
        for (const fa::RigaFile& mittente : file.mittenti)
            sbImportaMittente(mittente);
        for (const fa::AziendaFile& azienda : file.aziende)
            sbImportaAzienda(azienda);
    } catch (const std::exception& e) {
        sbAggiungiRiga(fmt::format("Errore durante l'importazione alla linea {} - {}",
                                   rigaCorrente_, e.what()));
    }
    return true;
}

void cImportAscii::sbImportaMittente(const fa::RigaFile& riga) {
    sbRigaCorrente(riga.numero);
    if (avanzamento_) avanzamento_(1, "Dati mittente");
    std::string esistente;
    if (fnLeggiRecordCed(esistente, 0)) return;
    try {
        pds::Record r(cd::tracciato);
        scriviTesto(r, cd::CDREC, "ced");
        r.setIntero(cd::CDANNO, 0);
        r.setIntero(cd::CDMESE, 0);
        r.setIntero(cd::CDNUMELE, 0);
        scriviTesto(r, cd::CDCF_PI, valore(riga, "CFMITTENTE"));
        scriviTesto(r, cd::CDRAG, valore(riga, "RAGSOCMITTENTE"));
        scriviTesto(r, cd::CDCFRESPTRAS, valore(riga, "CFPERSONAMITTENTE"));
        scriviTesto(r, cd::CDCF_PI_SH, valore(riga, "CFSOFTWAREHOUSE"));
        scriviTesto(r, cd::CDSEDEINPS, valore(riga, "SEDEINPS"));
        scrivi("/usr/lav/base/ced", "ced", {&r});
    } catch (const ErroreImport&) {
        sbAggiungiRiga("Dati mittente: errore durante il salvataggio");
    }
}

void cImportAscii::sbIntestazioneAzienda(int codice, const fa::RigaFile& azienda) {
    sbAggiungiRiga(fmt::format("Azienda {:04d}", codice));
    std::string nome =
        valoreRidotto(azienda, "RAGSOCAZIENDA") + " " + valoreRidotto(azienda, "NOMEAZIENDA");
    if (nome.size() > 50) nome.resize(50);
    sbAggiungiRiga(nome);
    sbLineaReport(' ', '-', ' ');
    std::string intestazione = "| Codice fiscale |Tipo| Lavoratore" + std::string(39, ' ');
    intestazione.resize(LARGHEZZA_REPORT_IMPORT - 1, ' ');
    sbAggiungiRiga(intestazione + "|");
    sbLineaReport('|', '-', '|');
}

namespace {

// Drops the company's records held so far, and the folder made for it.
void sbLasciaAzienda(isam::AmbitoModifica& modifica, bool cartellaNuova,
                     const fs::path& cartella) {
    modifica.annulla();
    if (!cartellaNuova) return;
    std::error_code ec;
    fs::remove_all(cartella, ec);
}

}  // namespace

void cImportAscii::sbImportaAzienda(const fa::AziendaFile& file) {
    const fa::RigaFile& azienda = file.riga;
    sbRigaCorrente(azienda.numero);
    if (avanzamento_)
        avanzamento_(2, valoreRidotto(azienda, "RAGSOCAZIENDA") + " " +
                            valoreRidotto(azienda, "NOMEAZIENDA"));
    int codice = 0;
    try {
        codice = fnCercaAziendaUnica(valore(azienda, "CFAZIENDA"));
    } catch (const ErroreImport& e) {
        sbAggiungiRiga(e.what());
    }
    const bool nuova = codice == 0;
    if (nuova) {
        const int inizializzato = common::companyload::WfnInizializzazioni();
        codice = inizializzato == 0 ? common::companyload::WfnCercaLastUnica() : 0;
        if (codice <= 0 || codice > 9999) {
            sbAggiungiRiga("Azienda non importata: non \xE8 stata inserita in anagrafica unica");
            return;
        }
    }
    const std::string cartella = fmt::format("/usr/lav/{:04d}", codice);
    const fs::path cartellaReale = env::percorsoReale(cartella);
    const bool cartellaNuova = !fs::exists(cartellaReale);
    isam::AmbitoModifica modifica({"/usr/base", "/usr/lav/base", cartella});
    // The company's own records go together: the register, the labour company archive and its
    // folder, or none of them.
    try {
        if (nuova) {
            pds::Record u(au::tracciato);
            u.setTesto(au::AUTR, "A");
            u.setIntero(au::AUCODNO, codice);
            scriviTesto(u, au::AUCODFI, valore(azienda, "CFAZIENDA"));
            scriviTesto(u, au::AUCOGNO, valore(azienda, "RAGSOCAZIENDA"));
            scriviTesto(u, au::AUNOME, valore(azienda, "NOMEAZIENDA"));
            scriviTesto(u, au::AUPIVA, valore(azienda, "PIVA"));
            scriviTesto(u, au::AUCAPFI, valore(azienda, "CAP"));
            const std::string cap = valoreRidotto(azienda, "CAP");
            if (!cap.empty()) {
                // The town is a convenience of the register: a failed look-up is told and the
                // company is registered without it.
                try {
                    if (const auto comune = CodiceComune(cap)) {
                        scriviTesto(u, au::AULOCFI, comune->nome);
                        scriviTesto(u, au::AUPROFI, comune->provincia);
                    }
                } catch (const ErroreImport& e) {
                    sbAggiungiRiga(fmt::format("CodiceComune: {} - {}", azienda.numero, e.what()));
                }
            }
            if (common::companyload::WfnRegistraImmissioneUnica(u.dati(), "lav") != 0) {
                sbAggiungiRiga(fmt::format(
                    "Errore nella creazione dell'azienda {:04d} in Anagrafica Unica", codice));
                sbAggiungiRiga(
                    "Azienda non importata: non \xE8 stata inserita in anagrafica unica");
                modifica.annulla();
                return;
            }
        }
        sbIntestazioneAzienda(codice, azienda);
        if (!fnEsisteDittaLavoro(codice)) {
            if (cartellaNuova) {
                std::error_code ec;
                fs::create_directories(cartellaReale, ec);
                const fs::path modelli = env::percorsoReale("/usr/lav/idx");
                if (!ec && fs::is_directory(modelli))
                    fs::copy(modelli, cartellaReale,
                             fs::copy_options::overwrite_existing | fs::copy_options::recursive,
                             ec);
                if (ec)
                    throw ErroreImport(fmt::format(
                        "Azienda {:04d}: errore durante la creazione della directory", codice));
            } else {
                sbAggiungiRiga(
                    fmt::format("L'azienda <{:04d}> gi\xE0 presente in archivio.", codice));
            }
            pds::Record d(ld::tracciato);
            d.setTesto(ld::LD_TIPO, "A");
            d.setIntero(ld::LD_DITTA, codice);
            scriviTesto(d, ld::LD_CODICE_FISCALE, valore(azienda, "CFAZIENDA"));
            scriviTesto(d, ld::LD_RAGIONE_SOCIALE, valore(azienda, "RAGSOCAZIENDA"));
            scriviTesto(d, ld::LD_RAGIONE_SOCIALE_2, valore(azienda, "NOMEAZIENDA"));
            // The VAT number is the register's (the line's when the register holds none).
            const std::string partitaIva(fnLeggiRecordUnica(codice).testoSenzaSpazi(au::AUPIVA));
            scriviTesto(
                d, ld::DTPARIVA,
                partitaIva.empty() ? valore(azienda, "PIVA") : std::string_view(partitaIva));
            scrivi("/usr/lav/base/lavditte", "lavditte", {&d});
        }
        if (modifica.consegna() != 0)
            throw ErroreImport(fmt::format("Azienda {:04d} errore in registrazione", codice));
    } catch (const ErroreImport& e) {
        sbLasciaAzienda(modifica, cartellaNuova, cartellaReale);
        sbAggiungiRiga(e.what());
        return;
    } catch (...) {
        // An unforeseen failure leaves none of the company's records either; the run ends.
        sbLasciaAzienda(modifica, cartellaNuova, cartellaReale);
        throw;
    }
    int euro = 0;
    labor::svc4::fnSettaGestioneEuro_LireW32(codice, annoContabile_, &euro);

    for (const fa::RigaFile& lavoratore : file.lavoratori) {
        sbRigaCorrente(lavoratore.numero);
        const std::string tipo = std::string(valore(lavoratore, "TR_LAV"));
        if (avanzamento_)
            avanzamento_(3, fnDescrizioneTipoLavoratore(tipo) + ": " +
                                valoreRidotto(lavoratore, "COGNOME") + " " +
                                valoreRidotto(lavoratore, "NOME"));
        std::string passo = "ImportaLavoratore: ";
        try {
            if (!fnEsisteLavoratore(codice, lavoratore)) ImportazioneLavoratore(codice, lavoratore);
            passo = "ImportaPosizioneINPS: ";
            const std::string matricola = valoreRidotto(lavoratore, "MATRICOLA");
            if (!matricola.empty() && fnCercaPosizioneINPS(codice, matricola) == 0)
                ImportazionePosizioneINPS(codice, matricola, azienda);
            passo = "Importa denuncia lavoratore: ";
            std::string esito = ": gi\xE0 esistente";
            std::string tfrRifiutato;
            if (!fnEsisteDenunciaLavoratore(codice, lavoratore)) {
                Denuncia d;
                sbPreparaRecordDenuncia(d, codice, lavoratore);
                sbCaricaDatiDenuncia(d, azienda, lavoratore);
                fnScriviDenunciaLavoratore(d, codice);
                esito = ": importato";
                tfrRifiutato = d.tfrRifiutato;
            }
            if (modifica.consegna() != 0)
                throw ErroreImport("errore in registrazione degli archivi");
            std::string riga = "|" + std::string(valore(lavoratore, "CFLAVORATORE")) + "| " + tipo +
                               "  | " + tagliaNome(lavoratore, 53 - esito.size()) + esito;
            riga.resize(std::max<std::size_t>(riga.size(), LARGHEZZA_REPORT_IMPORT - 1), ' ');
            sbAggiungiRiga(riga + "|");
            if (!tfrRifiutato.empty())
                sbAggiungiRiga("Importa dati TFR: " + std::to_string(lavoratore.numero) + " - " +
                               tfrRifiutato);
        } catch (const ErroreImport& e) {
            // Nothing of the worker's line stays: his records go together or not at all.
            modifica.annulla();
            sbAggiungiRiga(passo + std::to_string(lavoratore.numero) + " - " + e.what());
        } catch (...) {
            // An unforeseen failure leaves none of the worker's records either; the run ends.
            modifica.annulla();
            throw;
        }
    }
    sbLineaReport(' ', '-', ' ');
    if (modifica.chiudi() != 0)
        sbAggiungiRiga(fmt::format("Azienda {:04d} errore in registrazione", codice));
}

void cImportAscii::ShowReport() {
    ui::ScrittoreReport scrittore;
    if (scrittore.Apri("cImportAscii.log") != 0) return;
    for (const std::string& riga : report_)
        scrittore.ScriviRiga(riga);
    scrittore.MostraReport();
}

}  // namespace kal::desk
