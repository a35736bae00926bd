// The gallery's pictures of the company declaration's row windows: statistical information,
// interprofessional funds (an adhesion), other debit items, solidarity-fund adjustments and the
// union representation, each on a row of March 2024.

#include <QWidget>
#include <functional>
#include <memory>

#include "filing_desk/editor/sezioni/finestre_denuncia_aziendale.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

// Runs one table of cases through the same steps: fill a row in memory, open the window for it,
// take the picture. The rows are not added to the archive here.
void fotografaFinestreDenunciaAziendale(
    const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
    toolbox::AISArchivio archivio;
    // A failed opening ends the function quietly with no picture. The archive stays open through
    // the loop, as each row carries its number.
    if (!archivio.OpenTable("/usr/lav/0001/tele_da", 3, 2, 0)) return;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    // One case: elenco picks the window, tipo goes into TDATR, valori holds the fields particular
    // to that row and nome is the picture's name.
    struct Finestra {
        int elenco;
        const char* tipo;
        std::vector<std::pair<const char*, const char*>> valori;
        const char* nome;
    };
    const Finestra finestre[] = {
        {0,
         "IS",
         {{"TDAINFSTATIP", "S001"}, {"TDAINFSTANUM", "12"}},
         "riga_informazioni_statistiche"},
        {1,
         "FI",
         {{"TDAFONINTTIP", "A"}, {"TDAFONINTCOD", "FAPI"}, {"TDAFONINTDIP", "12"}},
         "riga_fondi_interprofessionali"},
        {7,
         "AD",
         {{"TDADEBCAU", "M020"},
          {"TDADEBSOM", "42.60"},
          {"TDADEBRET", "2150.00"},
          {"TDADEBGIO", "26"},
          {"TDADEBDIP", "1"}},
         "riga_altre_partite_a_debito"},
        {11,
         "CA",
         {{"TDAASONUM", "0120240000012345"}, {"TDAASOCREIMP", "318.40"}},
         "riga_conguagli_fondo_solidarieta"},
        {12,
         "SN",
         {{"TDASINMESE", "3"},
          {"TDASINANNO", "2024"},
          {"TDASINCONTR", "C011"},
          {"TDASINFEDER", "FIOM"},
          {"TDASINNUM", "14"},
          {"TDASINNUMRSA", "2"}},
         "riga_rappresentanza_sindacale"},
    };
    for (const Finestra& f : finestre) {
        // A fresh row for each case keeps one window's values out of the next. If none is
        // obtained, the remaining cases are skipped.
        auto riga = pds.RecordVuoto(12);
        if (riga == nullptr) return;
        riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
        riga->Campo("TDATR")->ImpostaValore(f.tipo);
        riga->Campo("TDAANNO")->ImpostaIntero(2024);
        riga->Campo("TDAMESE")->ImpostaIntero(3);
        riga->Campo("TDAMATRINPS")->ImpostaValore(desk::editor::prova::POSIZIONE);
        riga->Campo("TDAPROREC")->ImpostaIntero(1);
        // Values are given as text even for amounts and counts, such as "42.60" or "26", so one
        // loop serves all field kinds.
        for (const auto& [campo, valore] : f.valori)
            riga->Campo(campo)->ImpostaValore(valore);
        auto d = desk::editor::fnFinestraRigaDenunciaAziendale(f.elenco);
        d->Record(riga.get());
        d->ImVar(1);
        // The width is fixed and the height follows the window's own size hint.
        d->resize(420, d->sizeHint().height());
        d->show();
        fotografa(*d, QString::fromLatin1(f.nome));
        // Detaches the row while window and row both still exist; both are released at the end of
        // the pass.
        d->Record(nullptr);
    }
}

}  // namespace kal::galleria
