#pragma once
// The shape every accounting archive class repeats (`IUniBusArchivio`): one archive of the record
// manager, a working record and a filter record of the class's layout of "UniArc01", its own
// environment, progress, link, item and message objects, and the members that open, read, save,
// delete, position by key, filter, load into items and walk them back, with every failure
// recorded in the shared error collector and a result returned.
//
// A class gives its values and its differences through the hooks below: its name, archive and
// layout (the definition), its field names by index (`GetMacro`), the fields of each key, its
// defaults and checks, its progress texts; the members whose behaviour departs from the common
// one are virtual. Results: 0 done (found, valid, something taken), 1 nothing, negative failure.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive_objects/base/avanzamento.hpp"
#include "archive_objects/base/elementi.hpp"
#include "archive_objects/base/errore.hpp"
#include "archive_objects/base/uni_env.hpp"
#include "archive_objects/base/valore.hpp"
#include "archive_objects/base/vista.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

struct DefinizioneClasse {
    std::string_view classe;  // "cUniBusCliFor"
    int idArchivio;           // the environment's archive identifier
    // The layout of "UniArc01" of the working and filter records; -1 when the class loads its
    // records later itself (on its archive kind).
    int layout;
};

class IUniBusArchivio {
  public:
    virtual ~IUniBusArchivio();
    IUniBusArchivio(const IUniBusArchivio&) = delete;
    IUniBusArchivio& operator=(const IUniBusArchivio&) = delete;

    // The shared objects.
    cUniEnv01* Env() { return env_.get(); }
    toolbox::AISArchivio* Archivio() { return archivio_.get(); }
    toolbox::AISRecord* Record() { return record_.get(); }
    const std::shared_ptr<cProgress>& Progress() const { return progress_; }
    // The caller's own progress object: loads no longer run through it as the class's own.
    void ImpostaProgress(std::shared_ptr<cProgress> progress);
    cLinkObject* LinkObject() { return link_.get(); }
    cItms* Items() { return items_.get(); }
    cMsgs* Messages() { return messaggi_.get(); }
    const Collettore& Error() const;
    void ImpostaError(Collettore errore);
    const std::shared_ptr<ItemRecord>& Item() const { return item_; }
    // Keeps the item and copies its buffer into the record.
    void ImpostaItem(std::shared_ptr<ItemRecord> item);
    // The item under `chiave` (the current item when empty) takes `buffer` (the record's buffer
    // when empty).
    virtual void SyncBufferItem(const std::string& chiave = {}, const std::string& buffer = {});

    // Scope values, stored as given.
    int32_t CodiceAzienda() const { return codiceAzienda_; }
    virtual void ImpostaCodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    int32_t TipoArchivio() const { return tipoArchivio_; }
    virtual void ImpostaTipoArchivio(int32_t tipo) { tipoArchivio_ = tipo; }
    int32_t TipoMovimento() const { return tipoMovimento_; }
    void ImpostaTipoMovimento(int32_t tipo) { tipoMovimento_ = tipo; }
    int32_t Anno() const { return anno_; }
    void ImpostaAnno(int32_t anno) { anno_ = anno; }
    // A path that replaces the computed one, for data and template alike (empty: computed).
    void ImpostaPathArchivio(std::string percorso) { pathArchivio_ = std::move(percorso); }
    bool OttimizzaCicli() const { return ottimizzaCicli_; }
    // False also closes the auxiliary archives the class keeps open.
    void ImpostaOttimizzaCicli(bool ottimizza);
    bool AddItemWithoutKey() const { return itemSenzaChiave_; }
    void ImpostaAddItemWithoutKey(bool senza) { itemSenzaChiave_ = senza; }

    virtual std::string GetPathArchivio(bool idx = false);
    virtual std::string GetNomeArchivio();
    int32_t GetNumberRecordArchivio();
    virtual int32_t GetSizeRecordArchivio();
    int32_t GetIsErrNo(bool record = true);
    std::string GetDescriptionIsamError(bool record = true, int32_t isErrno = 0,
                                        bool punteggiatura = false);

    // The archive's handle, negative on failure.
    virtual int OpenArchivio(int modoApertura = 1, int tipoBlocco = 1, int chiave = 0);
    virtual int Read(bool bloccato = false, bool riposiziona = false);
    virtual int Save(int modo = 1);
    virtual int Delete();
    virtual int IsValid(int operazione = 0);
    void ClearFilter();
    void SetDefault(bool inizializza = false);
    virtual int Load(const std::string& idLoad = {}, bool getItems = false, bool useFilter = true,
                     bool bloccato = false, bool enabledBinding = false);
    virtual int LoadItems(const std::string& idLoad = {}, bool syncBufferRecord = true,
                          bool syncBufferItem = false, bool enabledBinding = false);
    // The item key: "K" and "|value" for each value of key 0 when the first value is given,
    // else for each field of key 0 of the current record.
    std::string GetItemKey(const std::vector<Valore>& valori = {});
    int Vista(int tipoVista, bool syncBuffer = true, std::string* bufferScelto = nullptr,
              const std::string& nomeVista = {}, const std::string& percorso = {}, int chiave = -1);
    std::string GetPdsNameVista(int tipoVista, bool estensione = false);
    // The short view of the classes that name their view themselves: the view `nomeVista` over
    // the archive by key `chiave`, from the record; the chosen record becomes the record (0); the
    // view's answer when none was chosen; 0 and the record unchanged when no view is named; -1
    // on a failure, recorded.
    int VistaPerNome(const std::string& nomeVista, int chiave = -1);
    bool IsArchivioClosed() const;
    void CloseArchivio();
    // The record field names of key `chiave` in key order (for programs that position by key
    // without knowing the class).
    std::vector<std::string> NomiCampiChiave(int chiave) const;

  protected:
    explicit IUniBusArchivio(const DefinizioneClasse& definizione);

    // "KalArchiveObjects.<class><testo>".
    std::string membro(std::string_view testo) const;
    const DefinizioneClasse& definizione() const { return definizione_; }
    // The path set to replace the computed one (empty when none).
    const std::string& pathArchivioImpostato() const { return pathArchivio_; }
    // The progress object is the one the class made itself.
    bool progressProprio() const { return progressProprio_; }

    // --- What each class gives ---
    // The environment's identifier of the archive the class works on now (the definition's
    // unless the class chooses between two).
    virtual int idArchivio() const { return definizione_.idArchivio; }
    // The record field name of a field number; empty outside the class's table.
    virtual std::string GetMacro(int indice) const = 0;
    // The field numbers of key `chiave` in key order; empty for a key the class lacks.
    virtual std::vector<int> campiChiave(int chiave) const = 0;
    // Whether key `chiave` has a filter test (the load filters only on those).
    virtual bool haFiltro(int chiave) const { return !campiChiave(chiave).empty(); }
    // The filter answer, in a filtered load, of a key without a bound test: 0 every record passes.
    virtual int esitoChiaveSenzaFiltro(int chiave) const { return 0; }
    // True when the bound of key field `campo` sets no limit, so the field is not compared.
    virtual bool senzaLimite(int campo, const Valore& limite) const { return false; }
    // The class's defaults, written by SetDefault after the optional clearing.
    virtual void scriviDefault() {}
    // The class's checks for an operation; each failing check posts a message.
    virtual void controlli(int operazione) {}
    // IsValid's result from the messages: 1 when a blocking message is present.
    virtual int esitoValidita() const;
    // Line 1 of a load and of an item walk, and line 2 of a load (empty: none).
    virtual std::string titoloCaricamento() const { return {}; }
    virtual std::string testoLettura() const { return {}; }
    virtual std::string titoloElementi() const { return {}; }
    // Line 3 for a record: the leading key fields joined by single spaces (key 0 by default);
    // line 3 for an item whose buffer went into the record.
    virtual std::string testoRecordAvanzamento();
    virtual std::string testoItemAvanzamento() { return testoRecordAvanzamento(); }
    // Line 2 of an item walk (empty: none).
    virtual std::string testoElementi() const { return {}; }
    // The label of the class's runs through its progress object ("<label>.Load"): the class's
    // name unless the class spells it otherwise.
    virtual std::string etichettaAvanzamento() const { return std::string(definizione_.classe); }
    // The key of the item the load makes of the current record.
    virtual std::string chiaveItemCaricamento() { return GetItemKey(); }
    // The buffer an item of the load keeps: the whole record unless the class cuts it.
    virtual std::string bufferItem() { return record().Buffer(); }
    // The hidden columns and the record filter the class adds to a view of that kind.
    virtual void preparaVista(int tipoVista, ImpostazioneVista& impostazione) {}
    // The view descriptor of a view kind; empty for a kind the class lacks.
    virtual std::string nomeVista(int tipoVista) const { return {}; }
    // Closes the auxiliary archives the class opens for its checks.
    virtual void chiudiAusiliari() {}
    // Whether an open whose record could not be bound still gives the handle it opened.
    virtual bool handleSeRecordAssente() const { return false; }
    // A run of the class's progress object other than its loads.
    virtual void altraCorsa(const std::string& testo) {}
    // Whether a stop by the link object, rather than by the filter, looks for pending errors.
    virtual bool verificaErroriSuArresto() const { return false; }
    // The class's own answer to a record of a load, before the link object's: 0 take (and ask the
    // link object), 1 skip.
    virtual int azioneCaricamento() { return 0; }
    // The member text of the load's record walk in its failures and in the trace.
    virtual std::string_view testoMembroLoad() const { return ".LoadIternal()"; }

    // --- Helpers of the classes ---
    // The record, raising when it was not made.
    toolbox::AISRecord& record();
    // What `leggi` reads of another record image: the record lends its buffer for the reading
    // and gets its own back.
    template <class Lettura>
    auto leggiDaBuffer(const std::string& buffer, Lettura leggi) {
        const std::string proprio = record().Buffer();
        record().ImpostaBuffer(buffer);
        auto letto = leggi();
        record().ImpostaBuffer(proprio);
        return letto;
    }
    // The record a view picked: the record takes it with `syncBuffer`, and `bufferScelto`, when
    // given, receives it.
    void prendiScelta(const std::string& scelto, bool syncBuffer, std::string* bufferScelto);
    toolbox::AISRecord& recordFiltro();
    // A field of the working record by name, raising when the layout lacks it.
    toolbox::RecordField& campo(std::string_view nome);
    toolbox::RecordField& campo(toolbox::AISRecord& record, std::string_view nome);
    Valore valore(std::string_view nome) { return leggiValore(campo(nome)); }
    void scrivi(std::string_view nome, const Valore& v) { scriviValore(campo(nome), v); }
    // Fills the field with zero bytes: a code left without a value, where blanks are a code of
    // their own (the first choice of a one-character list).
    void svuotaCampo(std::string_view nome);
    // Writes the code of such a list: the empty code ("no choice") as zero bytes, any other as
    // text.
    void scriviCodiceScelta(std::string_view nome, const std::string& codice);
    // Writes the key's values into the record or the filter record (SetKey<n>).
    void SetKey(int chiave, const std::vector<Valore>& valori, bool filtro);
    // 0 when no field of the key in the record exceeds its bound, else -1 (FilterKey<n>).
    int FilterKey(int chiave, const std::vector<Valore>& limiti);
    // Posts a message unless the link object's listeners cancel it.
    void AddMessage(const std::string& nomeCampo, const std::string& testo, int32_t livello);
    // Records an archive failure of the member with the record's (or the archive's) error.
    void segnalaArchivio(std::string_view testoMembro, bool delRecord, std::string_view etichetta);
    // The first or the last record of a record type in the order of a key: the key written by
    // `scriviChiave` (lowest values for the first, the bounds for the last), then the record at
    // or after it, or the one before it, or the archive's last. 0 found (the record current), 1
    // none, -1 failure (recorded, with `testoMembro` in the trace).
    int primoUltimo(const std::string& testoMembro, int chiave, const std::string& tipoRecord,
                    const std::string& campoTipo, const std::function<void()>& scriviChiave,
                    bool ultimo, bool bloccato, bool chiudiSempre);
    // Binds the record the class loaded later itself.
    void impostaRecord(std::unique_ptr<toolbox::AISRecord> record,
                       std::unique_ptr<toolbox::AISRecord> filtro);

    // Opens the archive for one member when it is closed (mode 1, lock 1, the member's key) and
    // closes it again at the end; switches an open archive to the member's key and restores it.
    class UsoArchivio {
      public:
        UsoArchivio(IUniBusArchivio& classe, int chiave, bool lasciaApertoSeOttimizza = false,
                    int modoApertura = 1, int tipoBlocco = 1);
        // Closes an archive opened here, also when the class keeps its archives open.
        void chiudiComunque() { lasciaAperto_ = false; }
        ~UsoArchivio();
        UsoArchivio(const UsoArchivio&) = delete;
        UsoArchivio& operator=(const UsoArchivio&) = delete;
        bool aperto() const { return ok_; }

      private:
        IUniBusArchivio& classe_;
        bool apertoQui_ = false;
        bool lasciaAperto_ = false;
        int chiavePrecedente_ = -1;
        bool ok_ = false;
    };

    // The record walk of a load over the kept arguments; a class whose rows are not an
    // archive's generates them itself.
    virtual int LoadIternal();
    struct ArgomentiLoad {
        std::string idLoad;
        bool getItems = false, useFilter = true, bloccato = false, enabledBinding = false;
    };
    const ArgomentiLoad& argomentiLoad() const { return argomentiLoad_; }
    bool itemSenzaChiave() const { return itemSenzaChiave_; }

  private:
    int LoadItemsInternal();
    void m_oProgress_Start(const std::string& testo);
    void ascoltaProgress();
    std::string etichettaLettura(bool bloccato, bool riposiziona) const;

    DefinizioneClasse definizione_;
    int32_t codiceAzienda_ = -1;
    int32_t tipoArchivio_ = 0;
    int32_t tipoMovimento_ = 0;
    int32_t anno_ = -1;
    std::string pathArchivio_;
    bool ottimizzaCicli_ = false;
    bool itemSenzaChiave_ = false;
    bool progressProprio_ = false;
    int gestoreStart_ = 0;
    ArgomentiLoad argomentiLoad_;
    struct ArgomentiLoadItems {
        std::string idLoad;
        bool syncBufferRecord = true, syncBufferItem = false, enabledBinding = false;
    } argomentiLoadItems_;

    // Released in the reverse order of these declarations: progress, link, current item, items,
    // messages, filter record, record, archive, environment (the archive object closes its handle
    // as it goes).
    std::unique_ptr<cUniEnv01> env_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> record_;
    std::unique_ptr<toolbox::AISRecord> filtro_;
    std::unique_ptr<cMsgs> messaggi_;
    std::unique_ptr<cItms> items_;
    std::shared_ptr<ItemRecord> item_;
    std::unique_ptr<cLinkObject> link_;
    std::shared_ptr<cProgress> progress_;
};

}  // namespace kal::archivi
