#pragma once
// The locked-causal selector (`cCausaleBlind`): an accounting program names the typology a causal
// must agree with, then has a typed causal code checked. The check reads the causal from the
// locked causals' archive "CausaB", refuses a missing code when one is required and a code the
// archive does not hold, and applies the typology's rule; each refusal leaves its message, its
// kind and, unless the caller asks for silence, a message box "Attenzione!!".
//
// Its view "Lista Causali" lists the causals that pass the same checks, each with its customised
// description and five descriptions of its codes, and takes the causal the user picks.
//
// Two families of typologies also ask whether the causal's used-goods or travel-agency code is
// among the causals of that scheme for the typology's kind of document; those causals come from
// the schemes' own archive objects of other libraries (`ArchivioCausaliSchema`), read once into a
// keyed list on first use.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive_objects/base/errore.hpp"
#include "archive_objects/base/vista_tabella.hpp"
#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/personalizzazioni_causali.hpp"

namespace kal::archivi {

// A causal of the used-goods or travel-agency scheme, as its archive object shows it.
struct CausaleSchema {
    int32_t codice = 0;
    int32_t tipoMovimento = 0;
    int32_t tipoDocumento = 0;      // used goods: 2 credit note, 4 debit note, other an invoice
    bool notaDiVariazione = false;  // travel agencies
    int32_t tipoOperazione = 0;     // travel agencies: 2 credit note, 1 debit note
};

// The archive object of a scheme's causals ("KalLedgerObjects10.cCntBusBEUCAUSA" used goods,
// "KalTravelObjects.cAdvBusADVCAUSA" travel agencies).
class ArchivioCausaliSchema {
  public:
    virtual ~ArchivioCausaliSchema() = default;
    // The archive's handle, negative on failure.
    virtual int OpenArchivio(int modoApertura, int tipoBlocco, int chiave) = 0;
    // The record kind the travel agencies' key starts with (empty for the used goods).
    virtual std::string TipoRecord() = 0;
    // The start of a load, or with `filtro` its upper bound.
    virtual void SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro) = 0;
    // 0 when the causals in the key range were loaded into items.
    virtual int Load(bool getItems) = 0;
    virtual std::vector<CausaleSchema> Elementi() = 0;
    virtual void CloseArchivio() = 0;
};
inline constexpr std::string_view PROGID_CAUSALI_BENI_USATI = "KalLedgerObjects10.cCntBusBEUCAUSA";
inline constexpr std::string_view PROGID_CAUSALI_AGENZIE = "KalTravelObjects.cAdvBusADVCAUSA";
using CreaArchivioCausaliSchema =
    std::function<std::unique_ptr<ArchivioCausaliSchema>(std::string_view progId)>;
// Installs the maker (empty: the libraries are not installed).
void impostaCreaArchivioCausaliSchema(CreaArchivioCausaliSchema crea);
// A new object of the ProgID; raises ErroreArchivio when its library is not installed.
std::unique_ptr<ArchivioCausaliSchema> creaArchivioCausaliSchema(std::string_view progId);

class cCausaleBlind : private IRecordRead {
  public:
    enum enCausTipoVista {
        causVistaPerCodice = 0,
        causVistaPerDescrizione = 1,
    };
    enum enumTipoMessaggio {
        tpmesNessuno = 0,
        tpmesCausaleInesistente = 1,
        tpmesPersonalizzazioneErrata = 2,
        tpmesTipologiaErrata = 4,
    };

    cCausaleBlind();
    ~cCausaleBlind() override;
    cCausaleBlind(const cCausaleBlind&) = delete;
    cCausaleBlind& operator=(const cCausaleBlind&) = delete;

    // True keeps the causal archive open between checks; false closes it at once.
    void ImpostaOttimizzaCicli(bool ottimizza);
    void ImpostaTipoAttivita(int32_t v) { tipoAttivita_ = v; }
    void ImpostaCodiceAzienda(int32_t v) { codiceAzienda_ = v; }
    void ImpostaCodiceAziendaRif(int32_t v) { codiceAziendaRif_ = v; }
    void ImpostaTipologiaCausale(int32_t v) { tipologiaCausale_ = v; }
    void ImpostaCodiceObbligatorio(bool v) { codiceObbligatorio_ = v; }
    // Set: the code the next check reads. Get: the code of the causal last read.
    int32_t Codice();
    void ImpostaCodice(int32_t v) { codice_ = v; }
    // The description of the causal last read. Set: the description the view starts at.
    std::string Descrizione();
    void ImpostaDescrizione(std::string v) { descrizione_ = std::move(v); }
    // The view's order: 0 by code, any other value by description.
    void ImpostaTipoVista(int32_t v) { tipoVista_ = v; }
    // The rows the view shows at once.
    void ImpostaMaxRowsVista(int16_t v) { maxRowsVista_ = v; }
    std::string Buffer();
    toolbox::AISRecord* Record();
    // The messages of the last check; null before the first.
    const std::vector<std::string>* Messaggi() const { return messaggi_ ? &*messaggi_ : nullptr; }
    int TipoMessaggio() const { return tipoMessaggio_; }
    // Where the selector reports its run-time failures.
    const Collettore& Error() const { return errore_; }
    void ImpostaError(Collettore errore) { errore_ = std::move(errore); }

    // True when the code passes every check, or when none is given and none is required.
    bool ControlliCausale(bool bSilente = false);
    // Shows the causals that agree with the typology, from the code and description set, and
    // takes the one the user picks into the record: 0 one was picked, 1 the archives could not be
    // opened (no view shown) or none was picked, -1 a failure.
    int32_t VistaCausali();

  private:
    class Verifica;

    int Read(int chiave, std::string& testoErrore);
    bool OpenArchivi(int chiave);
    void CloseArchivi();
    // Whether the check asks for the description customised for the company or its model.
    bool chiedePersonalizzazione() const;
    void AggiornaDescrizionePersonalizzata();
    std::string GetDescPersonalizzata();
    bool CheckFiltri(bool bSilente);
    bool CheckTipologia(bool bSilente);
    void segnala(const std::string& testo, int tipo, bool bSilente);
    bool provaSchema(int32_t codice, std::optional<std::map<std::string, int32_t>>& elenco,
                     bool agenzie);
    void caricaSchema(std::optional<std::map<std::string, int32_t>>& elenco, bool agenzie);
    std::string membro(std::string_view testo) const;

    // The view: each record it reads passes the checks silently and, when it agrees, is listed
    // with its customised description and the five descriptions of its codes.
    int OnRecordRead(std::string& immagine) override { return IRecordRead_OnRecordRead(immagine); }
    int IRecordRead_OnRecordRead(std::string& immagine);
    void SetColonne(VistaTabella& vista);
    ColonnaVistaTabella SetColonna(std::string_view campo, std::string_view titolo, int baseTipo);
    void AggiornaColonneBlind();
    std::string GetDescRegistroIVA();
    std::string GetDescTipoRegCorrispettivi();
    std::string GetDescTipoMovimento();
    std::string GetDescIVASospeso();
    std::string GetDescIVACassa();
    // A description the view computes; a failure gives an empty text, reported under the member.
    template <class Calcolo>
    std::string descrizioneProtetta(std::string_view testoMembro, Calcolo calcola);
    // A field of the selector's record; raises when the record has none of that name.
    toolbox::RecordField& campoRecord(std::string_view nome);
    // A flag of the selector's record set ("S" in either case).
    bool flagImpostato(std::string_view campo);

    Collettore errore_;
    cUniBusCAUSAB archivio_;  // the selector's own record over "CausaB"
    cUniBusCAUSAB causale_;   // the causal object the typology rules read
    cUniBusPERSCAUB personalizzazioni_;  // the customised descriptions
    bool ottimizzaCicli_ = false;
    int32_t tipoAttivita_ = 0;
    int32_t codiceAzienda_ = 0;
    int32_t codiceAziendaRif_ = 0;
    int32_t tipologiaCausale_ = 0;
    bool codiceObbligatorio_ = false;
    int32_t codice_ = 0;
    std::string descrizione_;
    int32_t tipoVista_ = causVistaPerCodice;
    int16_t maxRowsVista_ = 10;
    std::optional<std::vector<std::string>> messaggi_;
    int tipoMessaggio_ = tpmesNessuno;
    std::optional<std::map<std::string, int32_t>> beniUsati_;
    std::optional<std::map<std::string, int32_t>> agenzieDiViaggio_;
};

}  // namespace kal::archivi
