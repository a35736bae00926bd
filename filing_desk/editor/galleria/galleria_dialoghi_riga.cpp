// The gallery's pictures of the worker's row dialogs: an other debit item of March 2024 of Mario
// Rossi, 3 days of the contribution under "M033" for 46.20, opened as the section opens it to
// change it.

#include <QWidget>
#include <functional>
#include <memory>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

void fotografaDialoghiRiga(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto riga = pds.RecordVuoto(9);
    if (riga == nullptr) return;
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", "NC"},
                                        {"TRVANNO", "2024"},
                                        {"TRVMESE", "3"},
                                        {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRVCFDIP", "RSSMRA80A01H501U"},
                                        {"TRVNUMELE", "1"},
                                        {"TRVDATRET", "1"},
                                        {"TRVPROREC", "1"},
                                        {"TRVALTDCAU", "M033"},
                                        {"TRVALTDNUMGG", "3"},
                                        {"TRVALTDIMPDEB", "46.20"}})
        riga->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmAltreADebito d("Altre a debito");
    d.Record(riga.get());
    d.ImVar(1);
    d.Form_Load();
    d.resize(420, d.sizeHint().height());
    d.show();
    fotografa(d, QStringLiteral("riga_altre_a_debito"));
    d.Record(nullptr);
}

}  // namespace kal::galleria
