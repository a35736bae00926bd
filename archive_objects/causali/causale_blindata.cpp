/*
 * Checks an accounting causal against the typology in force and lists the causals that pass.
 * ControlliCausale handles one code: it opens the archives, reads the record, applies the
 * customised description and runs the typology rules. VistaCausali puts each record of the list
 * through the same filter, silently, and fills the computed columns. Both work on the single
 * current record of archivio_, which the rules and the description methods read, so the order in
 * which that record is loaded, changed and copied matters. Caught exceptions are added to errore_.
 */
#include "archive_objects/causali/causale_blindata.hpp"

#include <span>
#include <utility>

#include "archive_objects/causali/codici_causali.hpp"
#include "archive_objects/causali/regole_tipologia.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/uniarc01/causali.hpp"

namespace kal::archivi {

namespace {

// A function-local static is built at first use, so a factory can be installed even during the
// static initialisation of another source.
CreaArchivioCausaliSchema& creatoreSchema() {
    static CreaArchivioCausaliSchema crea;
    return crea;
}

constexpr int STILE_AVVISO = 48;   // exclamation icon, OK button
constexpr int STILE_CRITICO = 16;  // critical icon
constexpr const char* TITOLO = "Attenzione!!";

void mostra(base::GenereMessaggio genere, int stile, const std::string& testo) {
    base::Messaggio m;
    m.genere = genere;
    m.stile = stile;
    m.testo = testo;
    m.titolo = TITOLO;
    base::servizioMessaggi().mostra(m);
}

// The causal object's properties the typology rules compare, by name.
using Lettura = long long (*)(cUniBusCAUSAB&);
struct Proprieta {
    std::string_view nome;
    Lettura leggi;
};
// The rules ask for a property by its name, and a name without a row here makes
// Verifica::proprieta throw, so a rule that needs a further property needs a row too. The lambdas
// capture nothing, which lets them convert to the plain Lettura pointer, and they widen the
// results to long long so that one signature serves them all.
const Proprieta kProprieta[] = {
    {"FldTipoRegistroIVA", [](cUniBusCAUSAB& c) -> long long { return c.FldTipoRegistroIVA(); }},
    {"FldTipoMovimento", [](cUniBusCAUSAB& c) -> long long { return c.FldTipoMovimento(); }},
    {"FldTipoRegistroCorrispettivi",
     [](cUniBusCAUSAB& c) -> long long { return c.FldTipoRegistroCorrispettivi(); }},
    {"FldPagamentoGestioneScadenze",
     [](cUniBusCAUSAB& c) -> long long { return c.FldPagamentoGestioneScadenze(); }},
    {"FldNotaDiVariazione", [](cUniBusCAUSAB& c) -> long long { return c.FldNotaDiVariazione(); }},
    {"FldFatturaAutotrasporto",
     [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaAutotrasporto(); }},
    {"FldFatturaIVAPerCassa",
     [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaIVAPerCassa(); }},
    {"FldFatturaInSospeso", [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaInSospeso(); }},
    {"FldIncassoPagamentoFatturaInSospeso",
     [](cUniBusCAUSAB& c) -> long long { return c.FldIncassoPagamentoFatturaInSospeso(); }},
    {"FldIncassoPagamentoIVAPerCassa",
     [](cUniBusCAUSAB& c) -> long long { return c.FldIncassoPagamentoIVAPerCassa(); }},
    {"FldIVAPerCassaEsibilePerDecorrenza12Mesi",
     [](cUniBusCAUSAB& c) -> long long { return c.FldIVAPerCassaEsibilePerDecorrenza12Mesi(); }},
    {"FldSplitPayment", [](cUniBusCAUSAB& c) -> long long { return c.FldSplitPayment(); }},
    {"FldFatturaSospesaSplitPayment",
     [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaSospesaSplitPayment(); }},
    {"FldPagamentoFatturaSospesaSplitPayment",
     [](cUniBusCAUSAB& c) -> long long { return c.FldPagamentoFatturaSospesaSplitPayment(); }},
    {"FldAutofattura", [](cUniBusCAUSAB& c) -> long long { return c.FldAutofattura(); }},
    {"FldIVAMOSS", [](cUniBusCAUSAB& c) -> long long { return c.FldIVAMOSS(); }},
    {"FldIVAIOSS", [](cUniBusCAUSAB& c) -> long long { return c.FldIVAIOSS(); }},
    {"FldRisconti", [](cUniBusCAUSAB& c) -> long long { return c.FldRisconti(); }},
    {"FldCausaleBeniUsati", [](cUniBusCAUSAB& c) -> long long { return c.FldCausaleBeniUsati(); }},
    {"FldCausaleAgenzieDiViaggio",
     [](cUniBusCAUSAB& c) -> long long { return c.FldCausaleAgenzieDiViaggio(); }},
};

}  // namespace

// Installing an empty function removes the factory; creation then throws.
void impostaCreaArchivioCausaliSchema(CreaArchivioCausaliSchema crea) {
    creatoreSchema() = std::move(crea);
}

// No factory and a factory that returns null end in the same exception, so the caller always gets
// a usable pointer and need not test it.
std::unique_ptr<ArchivioCausaliSchema> creaArchivioCausaliSchema(std::string_view progId) {
    std::unique_ptr<ArchivioCausaliSchema> oggetto;
    if (creatoreSchema()) oggetto = creatoreSchema()(progId);
    if (!oggetto)
        throw ErroreArchivio(ERR_ARCHIVIO,
                             "l'oggetto " + std::string(progId) + " non \xe8 installato");
    return oggetto;
}

// What the typology rules read: the causal object holding the selector's record, the selector's
// own record and settings, and the two scheme tests.
class cCausaleBlind::Verifica : public CausaleInVerifica {
  public:
    explicit Verifica(cCausaleBlind& selettore) : s_(selettore) {}
    long long proprieta(std::string_view nome) override {
        for (const auto& p : kProprieta)
            if (p.nome == nome) return p.leggi(s_.causale_);
        throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                             "propriet\xe0 della causale sconosciuta: " + std::string(nome));
    }
    std::string campoSelettore(std::string_view nome) override {
        return s_.archivio_.Record()->Campo(nome)->Valore();
    }
    int tipoAttivita() override { return s_.tipoAttivita_; }
    // The scheme list is handed over by reference because provaSchema fills it at the first test
    // that needs it.
    bool provaBeniUsati() override {
        return s_.provaSchema(s_.causale_.FldCausaleBeniUsati(), s_.beniUsati_, false);
    }
    bool provaAgenzieDiViaggio() override {
        return s_.provaSchema(s_.causale_.FldCausaleAgenzieDiViaggio(), s_.agenzieDiViaggio_, true);
    }

  private:
    cCausaleBlind& s_;
};

// The selector and its three archive objects share one error collector, so the caller finds all
// their errors in one place. A failure while the record is being extended is added there and does
// not stop the construction.
cCausaleBlind::cCausaleBlind() : errore_(std::make_shared<cError>()) {
    archivio_.ImpostaError(errore_);
    causale_.ImpostaError(errore_);
    personalizzazioni_.ImpostaError(errore_);
    try {
        // The descriptions the view computes lie in the selector's record past the archive's.
        auto* record = archivio_.Record();
        for (const auto& c : pds::uniarc01::causali::descrizioni_vista::campi)
            record->AggiungiCampo(c.nome, static_cast<int>(c.tipo), c.offset, c.lunghezza,
                                  c.lunghezza, c.decimali);
        // Done after the fields are added, so that the clearing applies to the extended record.
        record->Svuota();
    } catch (...) {
        errore_->AddError(membro(".Initialize()"));
    }
}

cCausaleBlind::~cCausaleBlind() = default;

std::string cCausaleBlind::membro(std::string_view testo) const {
    return std::string(NOME_LIBRERIA) + ".cCausaleBlind" + std::string(testo);
}

// While cycles are optimised, CloseArchivi leaves the archives open from one check to the next.
// Switching the setting off is therefore the moment when they are closed here.
void cCausaleBlind::ImpostaOttimizzaCicli(bool ottimizza) {
    ottimizzaCicli_ = ottimizza;
    if (!ottimizza) {
        archivio_.CloseArchivio();
        personalizzazioni_.CloseArchivio();
    }
}

// The code of the record now held by archivio_, which is not necessarily codice_, the code to be
// checked.
int32_t cCausaleBlind::Codice() {
    return archivio_.FldCodice();
}

std::string cCausaleBlind::Descrizione() {
    return archivio_.FldDescrizione();
}

std::string cCausaleBlind::Buffer() {
    return archivio_.Record()->Buffer();
}

toolbox::AISRecord* cCausaleBlind::Record() {
    return archivio_.Record();
}

// The text is collected only if ControlliCausale has already created the list, while the message
// kind is recorded in any case. bSilente suppresses just the message window.
void cCausaleBlind::segnala(const std::string& testo, int tipo, bool bSilente) {
    if (messaggi_) messaggi_->push_back(testo);
    tipoMessaggio_ = tipo;
    if (!bSilente) mostra(base::GenereMessaggio::Avviso, STILE_AVVISO, testo);
}

bool cCausaleBlind::OpenArchivi(int chiave) {
    try {
        // With optimised cycles an archive already open is kept; otherwise it is closed and opened
        // again at each call.
        if (archivio_.Archivio()->Handle() < 0 || !ottimizzaCicli_) {
            archivio_.CloseArchivio();
            // Any key other than 0 opens on key 1, so a view kind of 2 also gives 1.
            archivio_.OpenArchivio(1, 1, chiave == 0 ? 0 : 1);
        }
        // The customisations are opened only for a check that asks for them; when their archive
        // cannot be opened no customised description applies, and the causal is still checked.
        if (chiedePersonalizzazione() &&
            (personalizzazioni_.Archivio()->Handle() < 0 || !ottimizzaCicli_)) {
            personalizzazioni_.CloseArchivio();
            personalizzazioni_.OpenArchivio(1, 1, 0);
        }
        // A failed opening leaves a negative handle, not only -1.
        return archivio_.Archivio()->Handle() >= 0;
    } catch (...) {
        errore_->AddError(membro(".OpenArchivi()"));
        return false;
    }
}

void cCausaleBlind::CloseArchivi() {
    if (ottimizzaCicli_) return;
    archivio_.CloseArchivio();
    personalizzazioni_.CloseArchivio();
}

// A customised description needs an activity type and at least one of the two companies. Activity
// 3 with company 0 and reference company 12 asks for it; activity 0 never does, whatever the
// companies.
bool cCausaleBlind::chiedePersonalizzazione() const {
    return tipoAttivita_ != 0 && (codiceAzienda_ != 0 || codiceAziendaRif_ != 0);
}

void cCausaleBlind::AggiornaDescrizionePersonalizzata() {
    try {
        if (!chiedePersonalizzazione()) return;
        const std::string descrizione = GetDescPersonalizzata();
        // An empty text means that there is no customisation, and the archive's own description
        // stays. Otherwise the description is replaced in the current record in memory, so
        // whatever copies that record afterwards carries the customised text.
        if (!descrizione.empty()) archivio_.ImpostaFldDescrizione(descrizione);
    } catch (...) {
        errore_->AddError(membro(".AggiornaDescrizionePersonalizzata()"));
    }
}

std::string cCausaleBlind::GetDescPersonalizzata() {
    try {
        // A negative handle is an expected state here: OpenArchivi skips this archive when no
        // customisation is asked for and goes on when it cannot be opened.
        if (personalizzazioni_.Archivio()->Handle() < 0) return {};
        return descrizionePersonalizzata(personalizzazioni_, tipoAttivita_, archivio_.FldCodice(),
                                         codiceAziendaRif_, codiceAzienda_);
    } catch (...) {
        errore_->AddError(membro(".GetDescPersonalizzata()"));
        return {};
    }
}

// Turns the archive's status into three results: 0 found, 1 not found, -1 failed. The key is built
// from the code already in the current record, so the caller must set it there first. The chiave
// argument serves only the error text, and testoErrore is filled only for a negative status.
int cCausaleBlind::Read(int chiave, std::string& testoErrore) {
    int esito = 1;
    try {
        archivio_.SetKey0(archivio_.FldCodice());
        const int stato = archivio_.Read(false, false);
        if (stato == 0) {
            esito = 0;
        } else if (stato < 0) {
            testoErrore = testoErroreArchivi(ERR_ARCHIVIO) + " " +
                          archivio_.GetDescriptionIsamError(true, 0, false);
            esito = -1;
        }
    } catch (...) {
        errore_->AddError(membro(".Read(Key=" + std::to_string(chiave) + ")"));
        esito = -1;
    }
    return esito;
}

bool cCausaleBlind::CheckFiltri(bool bSilente) {
    try {
        // Comes before the typology check because that check copies the record, which then already
        // holds the customised description.
        AggiornaDescrizionePersonalizzata();
        return CheckTipologia(bSilente);
    } catch (...) {
        errore_->AddError(membro(".CheckFiltri()"));
        return false;
    }
}

// True means that the causal is accepted. An exception gives false, so a causal whose rules could
// not be evaluated is refused, with the reason left in errore_.
bool cCausaleBlind::CheckTipologia(bool bSilente) {
    try {
        // The rules read typed properties from causale_, so it must receive the current record
        // before each check; without this copy they would judge the record of an earlier one.
        causale_.Record()->ImpostaBuffer(archivio_.Record()->Buffer());
        Verifica verifica(*this);
        const auto messaggio = fnVerificaTipologia(tipologiaCausale_, verifica);
        // The rules accept a causal either with no message at all or with an empty one.
        if (!messaggio || messaggio->empty()) return true;
        segnala(*messaggio, tpmesTipologiaErrata, bSilente);
        return false;
    } catch (...) {
        errore_->AddError(membro(".CheckTipologia()"));
        return false;
    }
}

// Tells whether a scheme causal belongs to the list taken by the typology. Code 0 means no scheme
// causal and is answered without loading anything. The list is loaded at the first real test and
// then reused; if loading leaves it unset, the answer is false and the next test tries again.
bool cCausaleBlind::provaSchema(int32_t codice,
                                std::optional<std::map<std::string, int32_t>>& elenco,
                                bool agenzie) {
    if (codice == 0) return false;
    if (!elenco) caricaSchema(elenco, agenzie);
    // The list is keyed by the code as plain decimal text, so code 120 is looked up as "120".
    return elenco && elenco->count(std::to_string(codice)) > 0;
}

void cCausaleBlind::caricaSchema(std::optional<std::map<std::string, int32_t>>& elenco,
                                 bool agenzie) {
    const GeneriSchema generi = agenzie ? fnGeneriAgenzieDiViaggio(tipologiaCausale_)
                                        : fnGeneriBeniUsati(tipologiaCausale_);
    // A typology with neither a sales nor a purchase kind takes nothing from the scheme. Returning
    // before the object is created also means that no factory is needed in that case.
    if (generi.vendite == 0 && generi.acquisti == 0) return;
    auto oggetto =
        creaArchivioCausaliSchema(agenzie ? PROGID_CAUSALI_AGENZIE : PROGID_CAUSALI_BENI_USATI);
    if (oggetto->OpenArchivio(1, 1, 0) < 0) return;
    // Created only once the archive is open, so an unset list means not loaded and an empty one
    // means that nothing matched. With an empty list provaSchema does not reopen the archive for
    // each record. On a repeated load this call drops the earlier codes.
    elenco.emplace();
    // The two keys, set before Load, bound the reading to codes from 0 to MAX_INT. For travel
    // agencies they also carry the object's record type, for used goods an empty one.
    const std::string tipoRecordInizio = agenzie ? oggetto->TipoRecord() : std::string();
    oggetto->SetKey0(tipoRecordInizio, 0, false);
    const std::string tipoRecordFine = agenzie ? oggetto->TipoRecord() : std::string();
    oggetto->SetKey0(tipoRecordFine, cUniEnv01::MAX_INT, true);
    // Purchases win when both kinds are set: sales 1 and purchases 2 give kind 2 and the purchase
    // movements.
    const bool acquisti = generi.acquisti != 0;
    const int genere = acquisti ? generi.acquisti : generi.vendite;
    const int t = tipologiaCausale_;
    // The kind of document a causal of the scheme is: 2 credit note, 4 debit note, 1 invoice,
    // 0 none that the typology takes.
    const auto genereDocumento = [agenzie](const CausaleSchema& c) {
        if (!agenzie) return c.tipoDocumento == 2 ? 2 : c.tipoDocumento == 4 ? 4 : 1;
        if (!c.notaDiVariazione) return 1;
        // Operation 2 makes the variation note a credit note and operation 1 a debit note. The 0
        // of other operations never equals genere, which cannot be 0 after the early return above,
        // so such a note passes only under a typology that takes all kinds.
        return c.tipoOperazione == 2 ? 2 : c.tipoOperazione == 1 ? 4 : 0;
    };
    // A causal must have one of the listed movement types and then, unless the typology takes all
    // kinds, the document kind asked for. For purchases of used goods, typology 117 takes movement
    // 8 with any document; a typology other than 117 and 144 with kind 2 takes it for document
    // type 2 and refuses it for type 4. Movement types are compared as whole values, not as flags,
    // so 24 does not count as 8 plus 16.
    const auto presa = [&](const CausaleSchema& c) {
        const int m = c.tipoMovimento;
        bool movimento = false;
        bool tutte = false;
        if (agenzie && acquisti) {
            movimento = m == 8 || m == 16 || m == 32;
            tutte = t == 144 || t == 145;
        } else if (agenzie) {
            movimento = m == 2 || m == 4 || m == 64;
            tutte = t == 146 || t == 147;
        } else if (acquisti) {
            movimento = m == 1 || m == 8;
            tutte = t == 117 || t == 144;
        } else {
            movimento = m == 2 || m == 4;
            tutte = t == 116 || t == 146;
        }
        return movimento && (tutte || genereDocumento(c) == genere);
    };
    // When the load fails the list stays empty, and no causal of the scheme passes.
    if (oggetto->Load(true) == 0) {
        for (const auto& c : oggetto->Elementi())
            if (presa(c)) elenco->emplace(std::to_string(c.codice), c.codice);
    }
    oggetto->CloseArchivio();
}

// Each check starts with a new message list and no message kind, so what the caller reads
// afterwards concerns this code alone. The result is true for an accepted code and false for a
// refusal or a failure.
bool cCausaleBlind::ControlliCausale(bool bSilente) {
    messaggi_.emplace();
    tipoMessaggio_ = tpmesNessuno;
    try {
        if (codice_ == 0) {
            // An empty code is accepted when it is not mandatory, before any archive is opened.
            if (!codiceObbligatorio_) return true;
            segnala("Non \xe8 stato specificato alcun codice causale.", tpmesCausaleInesistente,
                    bSilente);
            return false;
        }
        // A causal archive that cannot be opened refuses the code as a failed read: the code
        // is never passed unchecked.
        std::string testoErrore;
        int letto = -1;
        if (OpenArchivi(0)) {
            // Read takes its key from the record, so the code has to be placed there before the
            // call.
            archivio_.ImpostaFldCodice(codice_);
            letto = Read(0, testoErrore);
        } else {
            testoErrore = testoErroreArchivi(ERR_ARCHIVIO) + " " +
                          archivio_.GetDescriptionIsamError(false, 0, false);
        }
        if (letto != 0) {
            const std::string codice = std::to_string(codice_);
            // Result 1 says that the code is absent; -1 reports the reading or opening error. Both
            // carry the same message kind, so only the text tells them apart.
            segnala(letto == 1 ? "Codice causale " + codice + " non presente in archivio."
                               : "Lettura causale " + codice + " - " + testoErrore + ".",
                    tpmesCausaleInesistente, bSilente);
            CloseArchivi();
            return false;
        }
        const bool esito = CheckFiltri(bSilente);
        CloseArchivi();
        return esito;
    } catch (...) {
        const std::string testo = membro(".ControlliCausale(" + std::to_string(codice_) + ")");
        errore_->AddError(testo);
        // Shown directly and not through segnala, so bSilente does not hide it and the message
        // list does not receive it.
        mostra(base::GenereMessaggio::Errore, STILE_CRITICO, testo);
        return false;
    }
}

}  // namespace kal::archivi

namespace kal::archivi {

namespace {

namespace ca = pds::uniarc01::causali;
namespace dv = ca::descrizioni_vista;

constexpr const char* TITOLO_VISTA = "Lista Causali";
// The kind bases of the view's columns: the code and the other fields.
constexpr int BASE_TIPO_CODICE = 500;
constexpr int BASE_TIPO_TESTO = 100;

struct ColonnaCausali {
    std::string_view campo;
    const char* titolo;
    int baseTipo;
};
// The columns appear in this order. The ca fields come from the archive, while the dv fields are
// computed for each listed record, so a further dv column also needs a line in
// AggiornaColonneBlind.
const ColonnaCausali COLONNE_VISTA[] = {
    {ca::CACOD.nome, "Codice", BASE_TIPO_CODICE},
    {ca::CADESC.nome, "Descrizione", BASE_TIPO_TESTO},
    {dv::CATREGIVDES.nome, "Registro IVA", BASE_TIPO_TESTO},
    {dv::CATREGCODES.nome, "Tipo reg. corrispettivi", BASE_TIPO_TESTO},
    {dv::CATREGDES.nome, "Tipo movimento", BASE_TIPO_TESTO},
    {ca::CAFATTDIFF.nome, "Ft. differita", BASE_TIPO_TESTO},
    {ca::CAFTAUTOS.nome, "Ft. autotr.", BASE_TIPO_TESTO},
    {ca::CAAUTOFATTURA.nome, "Autofattura", BASE_TIPO_TESTO},
    {dv::CAIVASOSPDES.nome, "IVA sosp.", BASE_TIPO_TESTO},
    {dv::CAIVACASSDES.nome, "IVA cassa", BASE_TIPO_TESTO},
    {ca::CASPLITPAY.nome, "Split payment", BASE_TIPO_TESTO},
};

struct DescrizioneCodice {
    const char* codice;
    const char* descrizione;
};
// The view's texts of the takings-register kinds and of the movement types ("9" is settled by
// the VAT register).
const DescrizioneCodice TIPI_CORRISPETTIVI[] = {
    {"0", "Corr. Aliquota Certa"},
    {"1", "Corr. da Ventilare"},
    {"2", "Ricevuta Fiscale"},
    {"3", "Nota di Credito"},
    {"4", "Nota di Debito"},
    {"5", "Fattura"},
    {"6", "Fattura/Ricevuta Fiscale"},
    {"7", "Beni Usati - Reg.Ordinario"},
    {"8", "Beni Usati - Reg.Globale"},
    {"9", "Beni Usati - Reg.Forfetario"},
};
const DescrizioneCodice TIPI_MOVIMENTO[] = {
    {"1", "Documento Incassato"},
    {"2", "Documento Pagato"},
    {"4", "Incasso Corrispettivi"},
    {"5", "Cessione Beni Strumentali"},
    {"6", "Reg. Cronologico\\Gest. Partite"},
    {"7", "Movimento Solo IVA"},
    {"I", "Incasso Fattura"},
    {"P", "Pagamento Fattura"},
};
constexpr const char* CODICE_OPERAZIONE_CONTABILE = "9";

// The match is exact and case-sensitive. A code without a row, such as "3" or "i" among the
// movement types, gives an empty text and so a blank column.
std::string descrizioneDi(std::span<const DescrizioneCodice> tabella, const std::string& codice) {
    for (const auto& d : tabella)
        if (codice == d.codice) return d.descrizione;
    return {};
}

}  // namespace

// Returns 0 when a causal was chosen, 1 when none was or the archive could not be opened, and -1
// on a failure.
int32_t cCausaleBlind::VistaCausali() {
    int32_t esito = 1;
    try {
        if (OpenArchivi(tipoVista_)) {
            VistaTabella vista;
            vista.ImpostaTitolo(TITOLO_VISTA);
            SetColonne(vista);
            vista.ImpostaPercorsoArchivio(archivio_.GetPathArchivio(false));
            vista.ImpostaNumeroChiave(tipoVista_ == causVistaPerCodice ? 0 : 1);
            vista.ImpostaNumeroRighe(maxRowsVista_);
            // Both scheme lists are read again for the typology now set.
            caricaSchema(beniUsati_, false);
            caricaSchema(agenzieDiViaggio_, true);
            vista.ImpostaRecordRead(this);
            archivio_.ImpostaFldCodice(codice_);
            archivio_.ImpostaFldDescrizione(descrizione_);
            // The code and description just set form the starting position. The buffer must be
            // copied now, since the callback loads each record of the scan into this same record.
            vista.ImpostaBufferIniziale(archivio_.Record()->Buffer());
            esito = vista.Mostra();
            // After the scan archivio_ holds the last record read, not the chosen one, so the
            // chosen image is put back. It brings along the customised description and the
            // computed columns.
            if (esito == 0) archivio_.Record()->ImpostaBuffer(vista.BufferScelto());
        }
        CloseArchivi();
        return esito;
    } catch (...) {
        const std::string testo = membro(".VistaCausali()");
        errore_->AddError(testo);
        mostra(base::GenereMessaggio::Errore, STILE_CRITICO, testo);
        return -1;
    }
}

// Decides whether one record is listed. The filter runs silently, so that refused records open no
// message windows during the scan. The image is copied back last, after the filter may have
// replaced the description and the computed columns have been filled.
int cCausaleBlind::IRecordRead_OnRecordRead(std::string& immagine) {
    auto* record = archivio_.Record();
    record->ImpostaBuffer(immagine);
    if (!CheckFiltri(true)) return 0;
    AggiornaColonneBlind();
    immagine = record->Buffer();
    return 1;
}

void cCausaleBlind::SetColonne(VistaTabella& vista) {
    try {
        for (const auto& c : COLONNE_VISTA)
            vista.AggiungiColonna(SetColonna(c.campo, c.titolo, c.baseTipo));
    } catch (...) {
        errore_->AddError(membro(".SetColonne()"));
    }
}

// Takes the column's position and widths from the record's field, so the computed columns depend
// on the fields that the constructor adds.
ColonnaVistaTabella cCausaleBlind::SetColonna(std::string_view campo, std::string_view titolo,
                                              int baseTipo) {
    ColonnaVistaTabella colonna;
    try {
        const auto& f = campoRecord(campo);
        colonna.campo = f.Nome();
        colonna.titolo = titolo;
        colonna.offset = f.Offset();
        colonna.lunghezza = f.Lunghezza();
        colonna.lunghezzaVisualizzata = f.Cifre();
        // The base is added to the field's type number: a type of 2 gives 502 for the code column
        // and 102 for another.
        colonna.tipo = baseTipo + f.Tipo();
        colonna.visibile = true;
    } catch (...) {
        errore_->AddError(membro(".SetColonna(" + std::string(campo) + ")"));
    }
    return colonna;
}

// The description methods absorb their own failures and return an empty text, so the catch here
// serves for a missing target field or a failed assignment.
void cCausaleBlind::AggiornaColonneBlind() {
    try {
        campoRecord(dv::CATREGIVDES.nome).ImpostaValore(GetDescRegistroIVA());
        campoRecord(dv::CATREGCODES.nome).ImpostaValore(GetDescTipoRegCorrispettivi());
        campoRecord(dv::CATREGDES.nome).ImpostaValore(GetDescTipoMovimento());
        campoRecord(dv::CAIVASOSPDES.nome).ImpostaValore(GetDescIVASospeso());
        campoRecord(dv::CAIVACASSDES.nome).ImpostaValore(GetDescIVACassa());
    } catch (...) {
        errore_->AddError(membro(".AggiornaColonneBlind()"));
    }
}

// Runs a description's calculation and turns an exception into an empty text, with the calling
// method's name added to the errors. One unreadable value thus blanks its column without stopping
// the listing.
template <class Calcolo>
std::string cCausaleBlind::descrizioneProtetta(std::string_view testoMembro, Calcolo calcola) {
    try {
        return calcola();
    } catch (...) {
        errore_->AddError(membro(testoMembro));
        return {};
    }
}

// Throws for an unknown name instead of returning null, so callers can use the reference at once;
// their own catch records the error.
toolbox::RecordField& cCausaleBlind::campoRecord(std::string_view nome) {
    auto* f = archivio_.Record()->Campo(nome);
    if (f == nullptr)
        throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                             "Il campo " + std::string(nome) + " non esiste nel tracciato");
    return *f;
}

// Anything other than "S" or "s", an empty value included, counts as not set.
bool cCausaleBlind::flagImpostato(std::string_view campo) {
    const std::string valore = campoRecord(campo).Valore();
    return valore == "S" || valore == "s";
}

std::string cCausaleBlind::GetDescRegistroIVA() {
    return descrizioneProtetta(".GetDescRegistroIVA()", [this] {
        return fnDescrizioneTipoRegistroIvaCau(
            fnEnumTipoRegistroIvaCauFromValue(campoRecord(ca::CATREGIV.nome).Valore()));
    });
}

std::string cCausaleBlind::GetDescTipoRegCorrispettivi() {
    return descrizioneProtetta(".GetDescTipoRegCorrispettivi()", [this] {
        return descrizioneDi(TIPI_CORRISPETTIVI, campoRecord(ca::CATREGCO.nome).Valore());
    });
}

std::string cCausaleBlind::GetDescTipoMovimento() {
    return descrizioneProtetta(".GetDescTipoMovimento()", [this]() -> std::string {
        const std::string movimento = campoRecord(ca::CATREG.nome).Valore();
        // Movement "9" with VAT register "9" gives "Movimento Contabile"; with register "1" it
        // gives "Doc. non Incassato/Pagato". The table has no "9", so this case must be settled
        // before the lookup.
        if (movimento == CODICE_OPERAZIONE_CONTABILE)
            return campoRecord(ca::CATREGIV.nome).Valore() == CODICE_OPERAZIONE_CONTABILE
                       ? "Movimento Contabile"
                       : "Doc. non Incassato/Pagato";
        return descrizioneDi(TIPI_MOVIMENTO, movimento);
    });
}

std::string cCausaleBlind::GetDescIVASospeso() {
    return descrizioneProtetta(".GetDescIVASospeso()", [this]() -> std::string {
        // Tested first, so a causal with both flags set is described as a collection or payment,
        // not as an invoice.
        if (flagImpostato(ca::CAINFASO.nome)) return "Incasso/Pagamento";
        if (flagImpostato(ca::CAFTSOSP.nome)) return "Fattura";
        return {};
    });
}

std::string cCausaleBlind::GetDescIVACassa() {
    return descrizioneProtetta(".GetDescIVACassa()", [this]() -> std::string {
        // The order sets the precedence: with both CAINFACASSA12 and CAINFACASSA set to "S", the
        // text is "Decorrenza 12 mesi". The invoice text appears only when neither is set.
        if (flagImpostato(ca::CAINFACASSA12.nome)) return "Decorrenza 12 mesi";
        if (flagImpostato(ca::CAINFACASSA.nome)) return "Incasso/Pagamento";
        if (flagImpostato(ca::CAFTCASSA.nome)) return "Fattura";
        return {};
    });
}

}  // namespace kal::archivi
