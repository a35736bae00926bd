// The gallery's pictures of the worker's row dialogs: an other debit item of March 2024 of Mario
// Rossi, 3 days of the contribution under "M033" for 46.20, opened as the section opens it to
// change it; his recovery of the company result bonus of May, 350.00; and the company's
// public-sector adjustment of the gender-equality exemption, 1,250.00.

#include <QWidget>
#include <functional>
#include <memory>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_imp_cong.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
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

    testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
    toolbox::AISArchivio teleS;
    if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
    auto premi = pds.RecordVuoto(7);
    if (premi == nullptr) return;
    premi->ImpostaNumeroArchivio(teleS.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TSTR_PER", "L"},
                                        {"TSANNO", "2024"},
                                        {"TSMESE", "3"},
                                        {"TSMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TSCFDIP", "RSSMRA80A01H501U"},
                                        {"TSNUMELE", "1"},
                                        {"TSDATRET", "1"},
                                        {"TSPROREC", "1"},
                                        {"TSRPMESE", "5"},
                                        {"TSRPIMPAZI", "350.00"}})
        premi->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmInsModRecPremi2011 p;
    p.Record(premi.get());
    p.Form_Load();
    p.resize(420, p.sizeHint().height());
    p.show();
    fotografa(p, QStringLiteral("riga_recupero_premi_2011"));
    p.Record(nullptr);

    testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
    toolbox::AISArchivio teleZ2;
    if (!teleZ2.OpenTable("/usr/lav/0001/tele_z2", 3, 2, 0)) return;
    auto conguaglio = pds.RecordVuoto(22);
    if (conguaglio == nullptr) return;
    conguaglio->ImpostaNumeroArchivio(teleZ2.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"DMB_Z2TREC", "AC"},
                                        {"DMB_Z2ANNO", "2024"},
                                        {"DMB_Z2MESE", "3"},
                                        {"DMB_Z2PROG", "1"},
                                        {"DMB_TIPCONG", "002"},
                                        {"DMB_Z2IMPORTO", "1250.00"}})
        conguaglio->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmDmaAltriImpCong c;
    c.Record(conguaglio.get());
    c.Form_Load();
    c.resize(420, c.sizeHint().height());
    c.show();
    fotografa(c, QStringLiteral("riga_altri_importi_conguaglio"));
    c.Record(nullptr);
}

}  // namespace kal::galleria
