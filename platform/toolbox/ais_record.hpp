#pragma once
// A record object (`AISRecord`): a fixed-width byte buffer with its fields by name, bound to an
// open archive by the archive number for reads and writes.
//
//   AISArchivio arc;
//   arc.OpenTable("/usr/lav/base/lavditte", 1, 1);
//   auto r = pds.RecordVuoto(0);                  // or AISRecord(layout)
//   r->ImpostaNumeroArchivio(arc.NumeroArchivio());
//   r->Campo("LD_TIPO")->ImpostaValore("A");
//   r->Campo("LD_DITTA")->ImpostaIntero(1);
//   if (r->Refresh() == 0) { ... }               // the record of that key was read
//
// Every read sets the status: negative, a record-manager failure (the number in ErroreIsam());
// 0, a record was read; 1, no such record, or the end of the archive. A failed read leaves the
// buffer unchanged. The buffer and the archive's record may differ in length: a read copies the
// bytes both have and empties the rest of the buffer; a write sends the buffer cut or padded with
// zero bytes to the archive's length. Nothing is ever read or written past either.
//
// Names in use elsewhere for the same operations: ReadEqual (Refresh), ReadGreaterEqual (Requery),
// ReadNext (MoveNext), Write (Save), ArchiveHandle (the archive number), AttachControl (Attach).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/componente_campo.hpp"
#include "platform/toolbox/indice_nomi.hpp"

namespace kal::toolbox {

class AISRecord {
  public:
    // A record of `lunghezza` zero bytes without fields.
    explicit AISRecord(int lunghezza = 0);
    // The empty record of a catalogued layout, with its fields (types as the catalogue has them).
    explicit AISRecord(const pds::Tracciato& tracciato);
    ~AISRecord();
    AISRecord(const AISRecord&) = delete;
    AISRecord& operator=(const AISRecord&) = delete;

    // Appends a field. The buffer grows with zero bytes, and the new field is emptied, when the
    // field ends past it. False (nothing appended) for an empty or repeated name, a negative
    // offset, or a type that does not fit the length.
    bool AggiungiCampo(std::string_view nome, int tipo, int offset, int lunghezza, int cifre,
                       int decimali);

    int NumeroCampi() const {
        return static_cast<int>(numeroCampiTracciato_ + campiAggiunti_.size());
    }
    // A field by name (letter case ignored) or by index from 0; null when there is none.
    RecordField* Campo(std::string_view nome);
    const RecordField* Campo(std::string_view nome) const;
    RecordField* Campo(int indice);
    const RecordField* Campo(int indice) const;
    // The index of the field of that name (letter case ignored); -1 when there is none.
    int IndiceCampo(std::string_view nome) const;
    // A number shared by the records whose fields are the same at the same indexes: the layout's,
    // until the record gains a field, then one of the record's own. No number ever stands for
    // other fields in the process, so that an index found by name in one record holds in every
    // record of the same number, and a record of other fields never matches it.
    std::uint64_t IdentitaCampi() const { return identitaCampi_; }

    // The whole buffer, one character per byte.
    int Lunghezza() const { return static_cast<int>(dati_.size()); }
    const std::string& Buffer() const { return dati_; }
    char* Dati() { return dati_.data(); }
    // Replaces the buffer: the bytes of `immagine` from the start, cut at the record's length; a
    // shorter image leaves the remaining fields in their empty form.
    void ImpostaBuffer(std::string_view immagine);
    // Every field in its empty form (texts blank, numbers zero); bytes of no field zero.
    void Svuota();

    // The archive the record reads and writes; negative when none.
    int NumeroArchivio() const { return numeroArchivio_; }
    void ImpostaNumeroArchivio(int numero) { numeroArchivio_ = numero; }

    // Reads: the key held in the buffer (Refresh) or set in its key fields (Reposition); the
    // first record whose key is not below it (Requery); the next record in key order (MoveNext).
    // Each answers the status. Record locks follow the archive's lock kind: an archive opened for
    // writing with lock 2 holds every record it reads until its next operation (a record held by
    // another handle gives -1 with 141), so the callers' lock flag asks for nothing more.
    int Refresh(bool bloccato = false);
    int Reposition(bool bloccato = false);
    int Requery();
    int MoveNext();
    // The previous record in key order, and the last record of the archive.
    int MovePrevious();
    int MoveLast();
    // Writes: mode 1 adds the record when its key is new and rewrites it otherwise, 2 appends it
    // (status 1 with error 140 when the key exists), 3 rewrites the record last read. Delete
    // removes the record whose key the buffer holds (status 1 when there is none). Each answers
    // the status; an invalid mode gives -1.
    int Save(int modo);
    int Delete();

    // Whether the controls attached to the record follow it (the loaders switch it off for a
    // walk and back afterwards).
    bool EnabledBinding() const { return enabledBinding_; }
    void ImpostaEnabledBinding(bool segue) { enabledBinding_ = segue; }
    // The record's changed flag: set by every change of a field's value or of the buffer, also
    // through an attached control; cleared by a successful read, so that it tells what changed
    // since the row came from its archive, and by the caller after a load of its own. A write
    // leaves it as it was, for whoever asks after the row was stored.
    bool IsChanged() const { return modificato_; }
    void IsChanged(bool modificato) { modificato_ = modificato; }

    int Stato() const { return stato_; }
    int ErroreIsam() const { return erroreIsam_; }

    // Binds a control's component to its field: false, and nothing bound, when the record has no
    // field of that name. The component is told of the current value at once. Detach unbinds it
    // (also a component never attached). The record must outlive no attached component: a
    // component detaches itself before it goes.
    bool Attach(ComponenteCampo& componente);
    void Detach(ComponenteCampo& componente);

  private:
    // What the records of one layout share: their fields, the fields by name, the buffer a new
    // record starts with and the buffer of an emptied one.
    struct Struttura;
    static const Struttura* strutturaCatalogo(const pds::Tracciato& tracciato);
    static std::unique_ptr<Struttura> componiStruttura(const pds::Tracciato& tracciato);
    void legaCampiTracciato();
    // The field of that name, from a const record as from another.
    RecordField* cerca(std::string_view nome) const;
    RecordField* cercaNegliIndici(std::string_view nome) const;
    static std::uint64_t nuovaIdentita();

    friend class RecordField;
    void notificaCampo(const RecordField& campo);
    void notificaTutti();
    int leggi(int (*lettura)(int, char*, int), int modo);
    int scrivi(int (*scrittura)(int, const char*));
    int esito(int rc);

    std::string dati_;
    bool modificato_ = false;
    // The layout's fields (shared with every record of a catalogued layout, the record's own for
    // another layout); null for a record made without a layout.
    const Struttura* struttura_ = nullptr;
    std::unique_ptr<Struttura> strutturaPropria_;
    std::unique_ptr<RecordField[]> campiTracciato_;
    std::size_t numeroCampiTracciato_ = 0;
    // The fields appended to the record, which outlive any later append.
    std::deque<DescrizioneCampo> descrizioniAggiunte_;
    std::deque<RecordField> campiAggiunti_;
    IndiceNomi aggiuntiPerNome_;
    // The buffer of an emptied record: the layout's, until a field is appended.
    const std::string* vuoto_ = nullptr;
    std::string vuotoProprio_;
    // The archive's record on its way to and from the record manager, kept between operations.
    std::string appoggio_;
    std::vector<std::pair<ComponenteCampo*, const RecordField*>> componenti_;
    // The fields found last by name, by where the name's text lies: a name asked for again from
    // the same place (mostly a caller's literal) is answered without the indexes once its text
    // is seen to be the field's own name, which the indexes give that field for.
    struct NomeRicordato {
        const char* testo = nullptr;
        RecordField* campo = nullptr;
    };
    static constexpr std::size_t NomiRicordati = 16;
    mutable std::array<NomeRicordato, NomiRicordati> ricordati_{};
    std::uint64_t identitaCampi_ = 0;
    int numeroArchivio_ = -1;
    bool enabledBinding_ = true;
    int stato_ = 0;
    int erroreIsam_ = 0;
};

}  // namespace kal::toolbox
