#pragma once
// BrowseSection: a section of the worker's month that keeps part of its data as rows of a child
// archive, one list per kind of row, each with its toolbar and its row dialog. The rows of a list
// repeat the worker-month's key (the kind letter followed by the period letter of the parent,
// then the parent's key fields) and add a progressive; the section lists, numbers and deletes
// only the rows of that key. A new row is written by its dialog as an addition (a row already
// stored under its key is refused, never overwritten); after a row was added or deleted the
// section flips TMPBROWSE of the worker-month record, so that the editor sees it changed. The
// lists, their dialogs and whether their rows are posted to the worker's reconciliation are
// parameters; the fields kept in the record itself are the frame's table.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class BrowseSection;

// How the rows repeat their parent's key in the child archive.
struct ArchivioRighe {
    std::string archivio;        // the company archive ("tele_s")
    int layout = 0;              // the row's layout in the descriptor set
    std::string campoTipo;       // the row's kind and period ("TSTR_PER"); empty: every kind
    std::string campoTipoPadre;  // the parent's kind and period ("TPTR_PER")
    // The row's key fields after the kind, each with the parent field it repeats.
    std::vector<std::pair<std::string, std::string>> chiave;
    std::string campoProgressivo;  // the last part of the key ("TSPROREC")
    // The record whose key the rows repeat: empty for the section's own record, else the record
    // the editor hands over by that name ("RecordMTele").
    std::string recordPadre = {};
    // Key fields of a fixed value, after the parent's (the pay-data number of the rows).
    std::vector<std::pair<std::string, std::string>> valoriFissi = {};
    // The archive's index the rows are read by.
    int16_t indice = 0;
};
// The rows of "tele_s" under the worker's special-data record of the month.
ArchivioRighe fnRigheDatiParticolari();
// The coded items of "tele_rv" under the worker's month record.
ArchivioRighe fnRigheVociMese();

// The text of a row's cell: a date as "dd/mm/yyyy", an amount with its two decimals, empty when
// none; any other field as stored.
std::string fnTestoCella(const toolbox::AISRecord& riga, const std::string& campo);

// What the selection is after a row was added or deleted.
enum class SelezioneDopo {
    Nessuna,  // the list as reloaded
    Segue,    // the new row after an addition; after a deletion the row that moved into the
              // deleted one's place, or the new last row
    SeSelezionata,  // as Segue, but after an addition only when a row was selected before
                    // (otherwise none)
};

struct ElencoRighe {
    std::string didascalia;  // the list's frame
    std::string lettera;     // the rows' kind letter
    std::vector<KalListView::Colonna> colonne;
    // The row dialog, made for each insertion or change.
    std::function<std::unique_ptr<DialogoRiga>(BrowseSection&)> dialogo;
    // Columns shown from the row rather than stored in it (a month's name), by column field.
    std::vector<std::pair<std::string, std::function<std::string(const toolbox::AISRecord&)>>>
        colonneCalcolate;
    // "causal field|amount field" of the rows posted to the worker's reconciliation: a new or
    // changed row is posted and the balancing recomputed, a deleted one posted with zero.
    // Empty: the rows are not posted.
    std::string macroQuadratura;
    SelezioneDopo selezione = SelezioneDopo::Nessuna;
};

// A column showing the name of the month a row's field holds ("Gennaio" ... "Dicembre"), empty
// for none, under the column field given.
std::pair<std::string, std::function<std::string(const toolbox::AISRecord&)>> fnColonnaNomeMese(
    const std::string& colonna, const std::string& campoMese);

// A list of coded items made of a DM10 causal and its amount: the columns "Causale" and
// "Importo", the row dialog (captioned with the list's frame) taking only causals of `mappatura`,
// each change posted to the worker's reconciliation under "causal field|amount field".
ElencoRighe fnElencoCausaleImporto(const std::string& didascalia, const std::string& lettera,
                                   const std::string& causale, const std::string& importo,
                                   int32_t mappatura);

class BrowseSection : public SectionFrame {
  public:
    BrowseSection(DefinizioneSezione definizione, ArchivioRighe archivio,
                  std::vector<ElencoRighe> elenchi);
    ~BrowseSection() override;

    void Show() override;
    void IUCGest_Refresh() override;
    void IUCGest_TerminaUSC() override;
    // True when a list holds a row.
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    // Deletes the rows of every list under the record given.
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;

    int NumeroElenchi() const { return static_cast<int>(elenchi_.size()); }
    ElencoDettaglio& Elenco(int n) { return *righe_.at(static_cast<std::size_t>(n)); }
    const ElencoRighe& DefinizioneElenco(int n) const {
        return elenchi_.at(static_cast<std::size_t>(n));
    }

    void sbCaricaRighe();
    void sbNuovaRiga(int elenco = 0);
    void sbModificaRiga(int elenco = 0);
    void sbEliminaRiga(int elenco = 0);
    // The progressive of a new row of the list: the last one + 1, 1 for the first row; 0 when the
    // archive does not open (after its message), and then no row is added.
    int32_t fnCercaUltimoRigo(int elenco = 0) const;
    // Deletes every row of every list under the parent record given; false when the archive
    // does not open or a delete is refused (after its message).
    bool fnCancellaRigheDettaglio(toolbox::AISRecord& padre);
    // The row key of a list under a parent, every part but the progressive.
    std::vector<std::pair<std::string, std::string>> fnChiaveRighe(const toolbox::AISRecord& padre,
                                                                   int elenco) const;

  protected:
    // A load of a list begins, before its first row is read.
    virtual void sbInizioCaricamento(int) {}
    // A row was deleted (the record holds it as it was): what goes with it goes now.
    virtual void sbRigaEliminata(int, toolbox::AISRecord&) {}
    // Whether the rows of a list with a reconciliation macro are posted now (a section whose
    // rows stopped counting for the reconciliation from some month on answers false).
    virtual bool fnPostaInQuadratura(int) const { return true; }
    // The row object the reconciliation update reads: null for the row itself, or a copy that
    // carries amounts the section works out for the update only (the stored row keeps its own).
    virtual std::unique_ptr<toolbox::AISRecord> fnRigaPerQuadratura(
        int, const toolbox::AISRecord&) const;
    // The record the rows' key is taken from.
    toolbox::AISRecord* RecordPadre() const;
    const ArchivioRighe& Archivio() const { return archivio_; }
    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    void sbCaricaElenco(int elenco);
    void sbPostaRiga(int elenco, toolbox::AISRecord& riga, bool elimina);

    ArchivioRighe archivio_;
    std::vector<ElencoRighe> elenchi_;
    std::vector<std::unique_ptr<ElencoDettaglio>> righe_;
    std::vector<std::unique_ptr<toolbox::AISRecord>> righeLista_;
    std::unique_ptr<toolbox::AISArchivio> arc_;
};

}  // namespace kal::desk::editor
