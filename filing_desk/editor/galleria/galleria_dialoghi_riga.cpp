// The gallery's pictures of the worker's row dialogs: an other debit item of March 2024 of Mario
// Rossi, 3 days of the contribution under "M033" for 46.20, opened as the section opens it to
// change it; his recovery of the company result bonus of May, 350.00; and the company's
// public-sector adjustment of the gender-equality exemption, 1,250.00; his statistical row of an
// extraordinary wage supplement, 40 hours on a base of 520.00; as a fixed-term agricultural worker
// in zone 4, his pay row of 22 days at 75.00 (1,650.00) with a figurative event of 2 days'
// sickness, and that event in its own dialog; his incentive under "EGIO", funded by Lombardy
// ("H09"), 250.00 of the month and 120.00 of arrears; an authorised wage-supplement event of his
// paid directly, with the ANF of 137.50; and his earlier wage supplement of October 2023, weeks 40
// and 41 without pay under CGO; a home worker's week 12 with sickness and a holiday; the company's
// other amount owed of 1,250.00 to fund 7 for February 2024.

#include <QWidget>
#include <functional>
#include <memory>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_dati_cig_c.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_imp_cong.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_importi.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cigs_dati_stat.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dat_ret_ex_dmag.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dmag_ev_fig.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_eve_cig.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_incentivo.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
#include "filing_desk/editor/sezioni/frm_settimana_domicilio.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"

namespace kal::galleria {

// Takes one picture per row dialog: a record is made empty from the descriptor, filled field by
// field, bound to a dialog on the stack, loaded, shown and passed to the callback with its picture
// name. All twelve records come from one descriptor, and every record but the agricultural
// declaration is given the number of an open archive, so the archive objects stay in scope to the
// end and some serve several dialogs. The last two dialogs are linked: the event dialog takes its
// row from the list of the pay row dialog. A failed open or a null record ends the function,
// keeping the pictures already taken.
void fotografaDialoghiRiga(const std::function<void(QWidget&, const QString&)>& fotografa) {
    // Declared first, so it is destroyed last, after the archives, records and dialogs below.
    desk::editor::prova::MeseDitta mese;
    // The table has to exist at this path before OpenTable can open it; the blocks below keep the
    // same order of creating, then opening.
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    // The number selects the record layout, and the field names must belong to it: 9 has the TRV
    // fields, 7 the TS, 16 the TEC, 5 the TR and 22 the DMB ones. A null result ends the function
    // before any field is touched.
    auto riga = pds.RecordVuoto(9);
    if (riga == nullptr) return;
    // Ties the empty record to the archive opened above. The archive object must stay open as long
    // as the dialog may use the record, which is why it is not closed after the picture.
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    // Only the first entry names std::pair. It fixes the element type as a pair of character
    // pointers, and the plain braces after it convert to that type, so a new first entry must name
    // it too. Numbers and amounts are passed as text, with a point before the decimals.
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
    // The dialog gets a plain pointer and riga keeps ownership. Record and mode are set before
    // Form_Load, so that the load finds both.
    d.Record(riga.get());
    d.ImVar(1);
    d.Form_Load();
    // The width is fixed and the height is the dialog's own hint, asked for after Form_Load so
    // that changes the load makes to the layout can count.
    d.resize(420, d.sizeHint().height());
    d.show();
    fotografa(d, QStringLiteral("riga_altre_a_debito"));
    // The dialog itself lives until the function returns, so it is unbound here and holds no
    // record while the following ones are built.
    d.Record(nullptr);

    testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
    // A second archive object is used instead of reopening the first, because tele_rv is needed
    // again for the statistical row and the incentive.
    toolbox::AISArchivio teleS;
    if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
    auto premi = pds.RecordVuoto(7);
    if (premi == nullptr) return;
    premi->ImpostaNumeroArchivio(teleS.NumeroArchivio());
    // Two months meet in this row: TSMESE 3 is the month of the declaration, TSRPMESE 5 the month
    // of the bonus being recovered.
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
    // This dialog is loaded without a call to ImVar, unlike the one before it. The same holds for
    // the dialogs c, evc, cigc, sd and ai below.
    desk::editor::frmInsModRecPremi2011 p;
    p.Record(premi.get());
    p.Form_Load();
    p.resize(420, p.sizeHint().height());
    p.show();
    fotografa(p, QStringLiteral("riga_recupero_premi_2011"));
    p.Record(nullptr);

    testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
    // Stays open for two dialogs: this adjustment and, much further down, the other amount owed.
    toolbox::AISArchivio teleZ2;
    if (!teleZ2.OpenTable("/usr/lav/0001/tele_z2", 3, 2, 0)) return;
    auto conguaglio = pds.RecordVuoto(22);
    if (conguaglio == nullptr) return;
    conguaglio->ImpostaNumeroArchivio(teleZ2.NumeroArchivio());
    // DMB_Z2TREC tells the two rows of this layout apart: "AC" here and "Z2" for the amount owed
    // below. Both have progressive 1 and the amount 1250.00, so the record type is what keeps them
    // distinct.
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

    // A new empty record on the archive already open, so nothing of the "M033" row carries over.
    // The worker, the period and progressive 1 are the same as there; TRVTR_PER changes from "NC"
    // to "JC".
    auto statistica = pds.RecordVuoto(9);
    if (statistica == nullptr) return;
    statistica->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", "JC"},
                                        {"TRVANNO", "2024"},
                                        {"TRVMESE", "3"},
                                        {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRVCFDIP", "RSSMRA80A01H501U"},
                                        {"TRVNUMELE", "1"},
                                        {"TRVDATRET", "1"},
                                        {"TRVPROREC", "1"},
                                        {"TRVCDSCAU", "E600"},
                                        {"TRVCDSORE", "40"},
                                        {"TRVCDSIMP", "520.00"}})
        statistica->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmInsModCIGSDatiStat cigs;
    // The names are separated by bars and are the three fields filled last above. They are given
    // before the record is bound and the form loaded; a change to the fields of this picture has
    // to be made in both places.
    cigs.MacroCampi("TRVCDSCAU|TRVCDSORE|TRVCDSIMP");
    cigs.Record(statistica.get());
    cigs.ImVar(1);
    cigs.Form_Load();
    cigs.resize(420, cigs.sizeHint().height());
    cigs.show();
    fotografa(cigs, QStringLiteral("riga_cigs_dati_statistici"));
    cigs.Record(nullptr);

    // The third record of layout 9 on the same archive. This function calls Save on none of them,
    // so their equal progressives do not meet in the table.
    auto incentivo = pds.RecordVuoto(9);
    if (incentivo == nullptr) return;
    incentivo->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    // The month's amount and the arrears are separate fields, 250.00 and 120.00; no field is given
    // their sum of 370.00.
    for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", "KC"},
                                        {"TRVANNO", "2024"},
                                        {"TRVMESE", "3"},
                                        {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRVCFDIP", "RSSMRA80A01H501U"},
                                        {"TRVNUMELE", "1"},
                                        {"TRVDATRET", "1"},
                                        {"TRVPROREC", "1"},
                                        {"TRVINCTIP", "EGIO"},
                                        {"TRVINCCODENT", "H09"},
                                        {"TRVINCIMPCOR", "250.00"},
                                        {"TRVINCIMPARR", "120.00"}})
        incentivo->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmInsModIncentivo inc;
    inc.Record(incentivo.get());
    inc.ImVar(1);
    inc.Form_Load();
    inc.resize(420, inc.sizeHint().height());
    inc.show();
    fotografa(inc, QStringLiteral("riga_incentivo"));
    inc.Record(nullptr);

    // Creates both tables in one pass, the path being the folder plus the name, as in
    // "/usr/lav/0001/tele_cg". The second, tele_r, is opened only after the event's picture.
    for (const char* a : {"tele_cg", "tele_r"})
        testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    toolbox::AISArchivio teleCg;
    if (!teleCg.OpenTable("/usr/lav/0001/tele_cg", 3, 2, 0)) return;
    auto eventoCig = pds.RecordVuoto(16);
    if (eventoCig == nullptr) return;
    eventoCig->ImpostaNumeroArchivio(teleCg.NumeroArchivio());
    // TECIDENT has sixteen digits, more than a 32-bit integer can hold, and goes in as text like
    // the other values.
    for (const auto& [campo, valore] : {std::pair{"TECTR_PER", "BC"},
                                        {"TECANNO", "2024"},
                                        {"TECMESE", "3"},
                                        {"TECMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TECCFDIP", "RSSMRA80A01H501U"},
                                        {"TECNUMELE", "1"},
                                        {"TECDATRET", "1"},
                                        {"TECPROREC", "1"},
                                        {"TECTIPO", "A"},
                                        {"TECIDENT", "2024000000000101"},
                                        {"TECPAGDIR", "S"},
                                        {"TECIBAN", "IT60X0542811101000000123456"},
                                        {"TECIMPASSFAM", "137.50"},
                                        {"TECDETLAV", "S"},
                                        {"TECDETFAM", "N"}})
        eventoCig->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmInsModEveCig evc;
    evc.Record(eventoCig.get());
    evc.Form_Load();
    evc.resize(480, evc.sizeHint().height());
    evc.show();
    fotografa(evc, QStringLiteral("riga_evento_cig"));
    evc.Record(nullptr);

    // Serves two dialogs, the earlier wage supplement and the home worker's week, which both use
    // layout 5.
    toolbox::AISArchivio teleR;
    if (!teleR.OpenTable("/usr/lav/0001/tele_r", 3, 2, 0)) return;
    auto pregressa = pds.RecordVuoto(5);
    if (pregressa == nullptr) return;
    pregressa->ImpostaNumeroArchivio(teleR.NumeroArchivio());
    // TRANNO and TRMESE give the declaration, March 2024, while TRCANNO and TRCMESE give the
    // period made up for, October 2023. The weekly fields go together by the digit after their
    // name: TRPROSET1, TRTIPCOP1 and TRCODEVE1_1 describe week 40, and the same names with 2
    // describe week 41. A further week needs its own complete set.
    for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "CC"},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRCFDIP", "RSSMRA80A01H501U"},
                                        {"TRNUMELE", "1"},
                                        {"TRPROREC", "1"},
                                        {"TRCANNO", "2023"},
                                        {"TRCMESE", "10"},
                                        {"TRCINQQUA1", "1"},
                                        {"TRCINQMATR", desk::editor::prova::POSIZIONE},
                                        {"TRPROSET1", "40"},
                                        {"TRTIPCOP1", "1"},
                                        {"TRCODEVE1_1", "CGO"},
                                        {"TRPROSET2", "41"},
                                        {"TRTIPCOP2", "1"},
                                        {"TRCODEVE2_1", "CGO"}})
        pregressa->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmDatiCIG_C cigc;
    cigc.Record(pregressa.get());
    cigc.Form_Load();
    cigc.resize(520, cigc.sizeHint().height());
    cigc.show();
    fotografa(cigc, QStringLiteral("riga_cig_pregressa"));
    cigc.Record(nullptr);

    auto settimana = pds.RecordVuoto(5);
    if (settimana == nullptr) return;
    settimana->ImpostaNumeroArchivio(teleR.NumeroArchivio());
    // In TRCODEVE1_1 and TRCODEVE1_2 the first digit is the week's place in the record and the
    // second the event's place in that week, so "MAL" and "FER" both fall in week 12. The record
    // above uses the first digit instead, for two weeks with one event each.
    for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "EC"},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRCFDIP", "RSSMRA80A01H501U"},
                                        {"TRNUMELE", "1"},
                                        {"TRPROREC", "1"},
                                        {"TRPROSET1", "12"},
                                        {"TRTIPCOP1", "2"},
                                        {"TRCODEVE1_1", "MAL"},
                                        {"TRCODEVE1_2", "FER"}})
        settimana->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmSettimanaDomicilio sd;
    sd.Record(settimana.get());
    sd.Form_Load();
    sd.resize(420, sd.sizeHint().height());
    sd.show();
    fotografa(sd, QStringLiteral("riga_settimana_domicilio"));
    sd.Record(nullptr);

    // Uses the archive opened for the adjustment, under the record type "Z2" in place of "AC".
    auto altro = pds.RecordVuoto(22);
    if (altro == nullptr) return;
    altro->ImpostaNumeroArchivio(teleZ2.NumeroArchivio());
    // The row is declared in month 3 but refers to month 2: DMB_Z2MESE and DMB_Z2MESERIF are
    // different periods and must not be merged.
    for (const auto& [campo, valore] : {std::pair{"DMB_Z2TREC", "Z2"},
                                        {"DMB_Z2ANNO", "2024"},
                                        {"DMB_Z2MESE", "3"},
                                        {"DMB_Z2PROG", "1"},
                                        {"DMB_Z2MESERIF", "2"},
                                        {"DMB_Z2ANNORIF", "2024"},
                                        {"DMB_Z2CASSA", "7"},
                                        {"DMB_Z2IMPORTO", "1250.00"},
                                        {"DMB_TIPOPERAZ", "D"}})
        altro->Campo(campo)->ImpostaValore(valore);
    desk::editor::frmDmaAltriImporti ai;
    ai.Record(altro.get());
    ai.Form_Load();
    ai.resize(420, ai.sizeHint().height());
    ai.show();
    fotografa(ai, QStringLiteral("riga_altri_importi_dovuti"));
    ai.Record(nullptr);

    for (const char* a : {"exdmag", "dmag_evf"})
        testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    // The event is written to the table itself, not only to a record in memory, and before the pay
    // row dialog loads, because the event is later taken from that dialog's list. Its year, month,
    // position, worker and first two progressives equal those of the pay row below; change them
    // together. The figures agree: 11 to 12 March is 2 days, and 2 x 75.00 gives 150.00.
    testing::aggiungiRecord("/usr/lav/0001/dmag_evf",
                            testing::CostruttoreRecord("dmag_evf")
                                .intero("EVF_ANNO", 2024)
                                .intero("EVF_MESE", 3)
                                .testo("EVF_POSIZIONE", desk::editor::prova::POSIZIONE)
                                .testo("EVF_LAVORATORE", "RSSMRA80A01H501U")
                                .intero("EVF_PROGRESSIVO", 1)
                                .intero("EVF_PROGRESSIVO_2", 1)
                                .intero("EVF_PROGRESSIVO_3", 1)
                                .data("EVF_DAT_DAL", 2024, 3, 11)
                                .data("EVF_DAT_AL", 2024, 3, 12)
                                .decimale("EVF_EVE_GG", "2")
                                .decimale("EVF_EVE_HH", "13")
                                .decimale("EVF_IMPORTO", "150.00")
                                .decimale("EVF_RETRPERSGG", "75.00")
                                .dati());
    toolbox::AISArchivio exdmag;
    if (!exdmag.OpenTable("/usr/lav/0001/exdmag", 3, 2, 0)) return;
    // Two records are needed: the declaration, which gets a single field and no archive number,
    // and the worker's pay row, which is the one bound to the dialog. Both are checked together
    // before either is used.
    auto denuncia = pds.RecordVuoto(26);
    auto agricola = pds.RecordVuoto(27);
    if (denuncia == nullptr || agricola == nullptr) return;
    denuncia->Campo("DMAGD_TIPMAN")->ImpostaValore("1");
    agricola->ImpostaNumeroArchivio(exdmag.NumeroArchivio());
    // The pay is written out, not computed here: 22 days x 75.00 = 1650.00. Changing the days or
    // the daily pay means changing DMAGR_RETRIB as well.
    for (const auto& [campo, valore] : {std::pair{"EXD_ANNO", "2024"},
                                        {"EXD_MESE", "3"},
                                        {"EXD_POSIZIONE", desk::editor::prova::POSIZIONE},
                                        {"EXD_LAVORATORE", "RSSMRA80A01H501U"},
                                        {"EXD_PROGRESSIVO", "1"},
                                        {"EXD_PROGRESSIVO_2", "1"},
                                        {"DMAGR_ZONAT", "4"},
                                        {"DMAGR_TIPCONTRC", "014"},
                                        {"DMAGR_TIPRETR_R", "O"},
                                        {"DMAGR_CODCOM", "F205"},
                                        {"DMAGR_ISTAT", "015146"},
                                        {"DMAGR_GIORNI", "22"},
                                        {"DMAGR_RETEGI12", "75.00"},
                                        {"DMAGR_RETRIB", "1650.00"},
                                        {"DMAGR_CATE", "01"},
                                        {"DMAGR_AREA", "1"},
                                        {"DMAGR_LIV", "A1"},
                                        {"DMAGR_DIMISS", "N"}})
        agricola->Campo(campo)->ImpostaValore(valore);
    // The date is set as an integer day number, here for 1 March 2024, so it stands apart from the
    // loop, which passes text.
    agricola->Campo("DMAGR_DASS")->ImpostaIntero(testing::giorno(2024, 3, 1));
    desk::editor::frmInsModDatRetExDmag dr;
    // The declaration, the descriptor, the company code and the modes are all handed over before
    // the record and Form_Load, so the load has them at hand. The dialog keeps no ownership: the
    // objects passed by pointer are declared earlier and so outlive it.
    dr.RecordDenuncia(denuncia.get());
    dr.Pds(&pds);
    dr.CodiceAzienda(1);
    dr.RetAsTab(true);
    dr.ImVar(1);
    dr.Record(agricola.get());
    dr.Form_Load();
    dr.resize(640, dr.sizeHint().height());
    dr.show();
    // The record is not unbound after this picture, as it is for the other dialogs, because the
    // event dialog still needs the list of this one.
    fotografa(dr, QStringLiteral("riga_dati_retributivi_ex_dmag"));

    toolbox::AISArchivio evf;
    if (!evf.OpenTable("/usr/lav/0001/dmag_evf", 3, 2, 0)) return;
    auto evento = pds.RecordVuoto(33);
    if (evento == nullptr) return;
    evento->ImpostaNumeroArchivio(evf.NumeroArchivio());
    // Takes the event through the list, as a user would by choosing its first row. If row 1 cannot
    // be selected, evento stays as RecordVuoto made it and the picture is still taken, with an
    // empty event.
    if (dr.Eventi().lista->SelectRow(1)) evento->ImpostaBuffer(dr.Eventi().lista->BufferRiga(1));
    desk::editor::frmInsModDmagEvFig ef;
    // The event dialog gets both records above it, the declaration and the pay row, before its own
    // record and Form_Load.
    ef.RecordDenuncia(denuncia.get());
    ef.RecordDatRet(agricola.get());
    ef.CodiceAzienda(1);
    ef.ImVar(1);
    ef.Record(evento.get());
    ef.Form_Load();
    ef.resize(480, ef.sizeHint().height());
    ef.show();
    fotografa(ef, QStringLiteral("riga_evento_figurativo"));
    // The event dialog is unbound first and the pay row dialog last, since the event came from the
    // list of the latter.
    ef.Record(nullptr);
    dr.Record(nullptr);
}

}  // namespace kal::galleria
