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
// other amount owed of 1,250.00 to fund 7 for February 2024; his financed QuIR paid out for March
// 2018, the month's severance pay accrued on 2,025.00 (2,025.00 / 13.5 = 150.00); his union
// contribution of a pre-1995 fund, a bilateral agreement, a relief, a contract work and the
// authorisation of his wage supplement.

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_fondi_ante95.hpp"
#include "filing_desk/editor/sezioni/frm_cig_dati_aut.hpp"
#include "filing_desk/editor/sezioni/frm_dati_cig_c.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_imp_cong.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_importi.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cigs_dati_stat.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dat_ret_ex_dmag.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dmag_ev_fig.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_eve_cig.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_conv_bilat.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_incentivo.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
#include "filing_desk/editor/sezioni/frm_settimana_domicilio.hpp"
#include "filing_desk/editor/sezioni/uc_gest_appalti.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_tfr.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"

namespace kal::galleria {

namespace {

using Fotografa = std::function<void(QWidget&, const QString&)>;

// An empty row of `layout` bound to `archivio`, with the values given by field name.
std::unique_ptr<toolbox::AISRecord> rigaConValori(
    toolbox::PdsDescrittore& pds, int layout, const toolbox::AISArchivio& archivio,
    std::initializer_list<std::pair<const char*, const char*>> valori) {
    auto riga = pds.RecordVuoto(layout);
    if (riga == nullptr) return nullptr;
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (const auto& [campo, valore] : valori)
        riga->Campo(campo)->ImpostaValore(valore);
    return riga;
}

// A row of Mario Rossi's March 2024 of layout `layout` (its fields named from `prefisso`: "TS"
// for tele_s, "TRV" for tele_rv) of kind `tipo`, progressive 1, with its own values.
std::unique_ptr<toolbox::AISRecord> rigaDelMese(
    toolbox::PdsDescrittore& pds, int layout, const toolbox::AISArchivio& archivio,
    const std::string& prefisso, const char* tipo,
    std::initializer_list<std::pair<const char*, const char*>> valori) {
    auto riga = pds.RecordVuoto(layout);
    if (riga == nullptr) return nullptr;
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TR_PER", tipo},
                                        {"ANNO", "2024"},
                                        {"MESE", "3"},
                                        {"MATRINPS", desk::editor::prova::POSIZIONE},
                                        {"CFDIP", "RSSMRA80A01H501U"},
                                        {"NUMELE", "1"},
                                        {"DATRET", "1"},
                                        {"PROREC", "1"}})
        riga->Campo(prefisso + campo)->ImpostaValore(valore);
    for (const auto& [campo, valore] : valori)
        riga->Campo(campo)->ImpostaValore(valore);
    return riga;
}

// Loads a row dialog on its bound row, sizes it to `larghezza` and takes its picture.
template <class Dialogo>
void apriEFotografa(Dialogo& dialogo, int larghezza, const QString& nome,
                    const Fotografa& fotografa) {
    dialogo.Form_Load();
    dialogo.resize(larghezza, dialogo.sizeHint().height());
    dialogo.show();
    fotografa(dialogo, nome);
}

}  // namespace

void fotografaDialoghiRiga(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto riga = rigaDelMese(pds, 9, archivio, "TRV", "NC",
                           {{"TRVALTDCAU", "M033"}, {"TRVALTDNUMGG", "3"}, {"TRVALTDIMPDEB", "46.20"}});
    if (riga == nullptr) return;
    desk::editor::frmAltreADebito d("Altre a debito");
    d.Record(riga.get());
    d.ImVar(1);
    apriEFotografa(d, 420, QStringLiteral("riga_altre_a_debito"), fotografa);
    d.Record(nullptr);

    testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
    toolbox::AISArchivio teleS;
    if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
    auto premi = rigaDelMese(pds, 7, teleS, "TS", "L", {{"TSRPMESE", "5"}, {"TSRPIMPAZI", "350.00"}});
    if (premi == nullptr) return;
    desk::editor::frmInsModRecPremi2011 p;
    p.Record(premi.get());
    apriEFotografa(p, 420, QStringLiteral("riga_recupero_premi_2011"), fotografa);
    p.Record(nullptr);

    auto quir = rigaDelMese(pds, 7, teleS, "TS", "Q",
                          {{"TSQUIRFINLIQME", "3"},
                           {"TSQUIRFINLIQAN", "2018"},
                           {"TSQUIRFINLIQIMP", "150.00"}});
    if (quir == nullptr) return;
    desk::editor::frmInsModQuIRFinLiq q;
    q.Record(quir.get());
    apriEFotografa(q, 420, QStringLiteral("riga_quir_finanziato_liquidato"), fotografa);
    q.Record(nullptr);

    // His pre-1995 funds' union contribution of 2023, 2,150.00 of pensionable pay; his bilateral
    // agreement EBMQ of March 2024, 1,850.00 taxable, 1 % variable (18.50) and 5.00 fixed, 23.50
    // in all.
    auto sindacale = rigaDelMese(pds, 7, teleS, "TS", "B", {{"TSCSANNO", "2023"}, {"TSCSRETPEN", "2150.00"}});
    if (sindacale == nullptr) return;
    desk::editor::frmSindacalistiFondiAnte95 sf;
    sf.Record(sindacale.get());
    apriEFotografa(sf, 420, QStringLiteral("riga_sindacalisti_fondi_ante95"), fotografa);
    sf.Record(nullptr);
    auto bilaterale = rigaDelMese(pds, 7, teleS, "TS", "H",
                                {{"TSCBCOD", "EBMQ"},
                                 {"TSCBIMPONIB", "1850.00"},
                                 {"TSCBCONTRVAR", "18.50"},
                                 {"TSCBCONTRFIS", "5.00"},
                                 {"TSCBIMP", "23.50"},
                                 {"TSCBMESE", "3"},
                                 {"TSCBANNO", "2024"}});
    if (bilaterale == nullptr) return;
    desk::editor::frmInsModConvBilat cb;
    cb.Record(bilaterale.get());
    apriEFotografa(cb, 420, QStringLiteral("riga_convenzione_bilaterale"), fotografa);
    cb.Record(nullptr);

    // His relief of type 01 of March 2024, 180.00; the contract work 00012345 of his month for
    // two contractors.
    auto agevolazione =
        rigaDelMese(pds, 9, archivio, "TRV", "CC", {{"TRVAGETIP", "01"}, {"TRVAGEIMP", "180.00"}});
    if (agevolazione == nullptr) return;
    desk::editor::frmAgevolazioni ag;
    ag.Record(agevolazione.get());
    apriEFotografa(ag, 420, QStringLiteral("riga_agevolazioni"), fotografa);
    ag.Record(nullptr);
    auto appalto = rigaDelMese(pds, 9, archivio, "TRV", "ZC",
                              {{"TRVAPPIDENTIF", "00012345"},
                               {"TRVAPPCODFIS1", "01234567897"},
                               {"TRVAPPCODFIS2", "VRDLGU75C12F205G"}});
    if (appalto == nullptr) return;
    desk::editor::frmInsModGestAppalti ap;
    ap.Record(appalto.get());
    apriEFotografa(ap, 460, QStringLiteral("riga_gestione_appalti"), fotografa);
    ap.Record(nullptr);
    // The authorisation 2024/000123 of his ordinary wage supplement: 80 hours (the date of the
    // authorisation has no place in the row).
    auto autorizzazione = rigaDelMese(pds, 9, archivio, "TRV", "RC",
                                      {{"TRVCOCREDANUM", "2024/000123"}, {"TRVCOCREDAORE", "80.00"}});
    if (autorizzazione == nullptr) return;
    desk::editor::frmCIGDatiAut au;
    au.MacroCampi("TRVCOCREDANUM|TRVCOCREDAORE|TRVCOCREDADEL");
    au.Record(autorizzazione.get());
    au.ImVar(1);
    apriEFotografa(au, 420, QStringLiteral("riga_dati_autorizzazione_cig"), fotografa);
    au.Record(nullptr);

    testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
    toolbox::AISArchivio teleZ2;
    if (!teleZ2.OpenTable("/usr/lav/0001/tele_z2", 3, 2, 0)) return;
    auto conguaglio = rigaConValori(pds, 22, teleZ2,
                                    {{"DMB_Z2TREC", "AC"},
                                     {"DMB_Z2ANNO", "2024"},
                                     {"DMB_Z2MESE", "3"},
                                     {"DMB_Z2PROG", "1"},
                                     {"DMB_TIPCONG", "002"},
                                     {"DMB_Z2IMPORTO", "1250.00"}});
    if (conguaglio == nullptr) return;
    desk::editor::frmDmaAltriImpCong c;
    c.Record(conguaglio.get());
    apriEFotografa(c, 420, QStringLiteral("riga_altri_importi_conguaglio"), fotografa);
    c.Record(nullptr);

    auto statistica = rigaConValori(pds, 9, archivio,
                                    {{"TRVTR_PER", "JC"},
                                     {"TRVANNO", "2024"},
                                     {"TRVMESE", "3"},
                                     {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                     {"TRVCFDIP", "RSSMRA80A01H501U"},
                                     {"TRVNUMELE", "1"},
                                     {"TRVDATRET", "1"},
                                     {"TRVPROREC", "1"},
                                     {"TRVCDSCAU", "E600"},
                                     {"TRVCDSORE", "40"},
                                     {"TRVCDSIMP", "520.00"}});
    if (statistica == nullptr) return;
    desk::editor::frmInsModCIGSDatiStat cigs;
    cigs.MacroCampi("TRVCDSCAU|TRVCDSORE|TRVCDSIMP");
    cigs.Record(statistica.get());
    cigs.ImVar(1);
    apriEFotografa(cigs, 420, QStringLiteral("riga_cigs_dati_statistici"), fotografa);
    cigs.Record(nullptr);

    auto incentivo = rigaConValori(pds, 9, archivio,
                                   {{"TRVTR_PER", "KC"},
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
                                    {"TRVINCIMPARR", "120.00"}});
    if (incentivo == nullptr) return;
    desk::editor::frmInsModIncentivo inc;
    inc.Record(incentivo.get());
    inc.ImVar(1);
    apriEFotografa(inc, 420, QStringLiteral("riga_incentivo"), fotografa);
    inc.Record(nullptr);

    for (const char* a : {"tele_cg", "tele_r"})
        testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    toolbox::AISArchivio teleCg;
    if (!teleCg.OpenTable("/usr/lav/0001/tele_cg", 3, 2, 0)) return;
    auto eventoCig = rigaConValori(pds, 16, teleCg,
                                   {{"TECTR_PER", "BC"},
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
                                    {"TECDETFAM", "N"}});
    if (eventoCig == nullptr) return;
    desk::editor::frmInsModEveCig evc;
    evc.Record(eventoCig.get());
    apriEFotografa(evc, 480, QStringLiteral("riga_evento_cig"), fotografa);
    evc.Record(nullptr);

    toolbox::AISArchivio teleR;
    if (!teleR.OpenTable("/usr/lav/0001/tele_r", 3, 2, 0)) return;
    auto pregressa = rigaConValori(pds, 5, teleR,
                                   {{"TRTR_PER", "CC"},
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
                                    {"TRCODEVE2_1", "CGO"}});
    if (pregressa == nullptr) return;
    desk::editor::frmDatiCIG_C cigc;
    cigc.Record(pregressa.get());
    apriEFotografa(cigc, 520, QStringLiteral("riga_cig_pregressa"), fotografa);
    cigc.Record(nullptr);

    auto settimana = rigaConValori(pds, 5, teleR,
                                   {{"TRTR_PER", "EC"},
                                    {"TRANNO", "2024"},
                                    {"TRMESE", "3"},
                                    {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                    {"TRCFDIP", "RSSMRA80A01H501U"},
                                    {"TRNUMELE", "1"},
                                    {"TRPROREC", "1"},
                                    {"TRPROSET1", "12"},
                                    {"TRTIPCOP1", "2"},
                                    {"TRCODEVE1_1", "MAL"},
                                    {"TRCODEVE1_2", "FER"}});
    if (settimana == nullptr) return;
    desk::editor::frmSettimanaDomicilio sd;
    sd.Record(settimana.get());
    apriEFotografa(sd, 420, QStringLiteral("riga_settimana_domicilio"), fotografa);
    sd.Record(nullptr);

    auto altro = rigaConValori(pds, 22, teleZ2,
                               {{"DMB_Z2TREC", "Z2"},
                                {"DMB_Z2ANNO", "2024"},
                                {"DMB_Z2MESE", "3"},
                                {"DMB_Z2PROG", "1"},
                                {"DMB_Z2MESERIF", "2"},
                                {"DMB_Z2ANNORIF", "2024"},
                                {"DMB_Z2CASSA", "7"},
                                {"DMB_Z2IMPORTO", "1250.00"},
                                {"DMB_TIPOPERAZ", "D"}});
    if (altro == nullptr) return;
    desk::editor::frmDmaAltriImporti ai;
    ai.Record(altro.get());
    apriEFotografa(ai, 420, QStringLiteral("riga_altri_importi_dovuti"), fotografa);
    ai.Record(nullptr);

    for (const char* a : {"exdmag", "dmag_evf"})
        testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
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
    auto denuncia = pds.RecordVuoto(26);
    auto agricola = pds.RecordVuoto(27);
    if (denuncia == nullptr || agricola == nullptr) return;
    denuncia->Campo("DMAGD_TIPMAN")->ImpostaValore("1");
    agricola->ImpostaNumeroArchivio(exdmag.NumeroArchivio());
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
    agricola->Campo("DMAGR_DASS")->ImpostaIntero(testing::giorno(2024, 3, 1));
    desk::editor::frmInsModDatRetExDmag dr;
    dr.RecordDenuncia(denuncia.get());
    dr.Pds(&pds);
    dr.CodiceAzienda(1);
    dr.RetAsTab(true);
    dr.ImVar(1);
    dr.Record(agricola.get());
    apriEFotografa(dr, 640, QStringLiteral("riga_dati_retributivi_ex_dmag"), fotografa);

    toolbox::AISArchivio evf;
    if (!evf.OpenTable("/usr/lav/0001/dmag_evf", 3, 2, 0)) return;
    auto evento = pds.RecordVuoto(33);
    if (evento == nullptr) return;
    evento->ImpostaNumeroArchivio(evf.NumeroArchivio());
    if (dr.Eventi().lista->SelectRow(1)) evento->ImpostaBuffer(dr.Eventi().lista->BufferRiga(1));
    desk::editor::frmInsModDmagEvFig ef;
    ef.RecordDenuncia(denuncia.get());
    ef.RecordDatRet(agricola.get());
    ef.CodiceAzienda(1);
    ef.ImVar(1);
    ef.Record(evento.get());
    apriEFotografa(ef, 480, QStringLiteral("riga_evento_figurativo"), fotografa);
    ef.Record(nullptr);
    dr.Record(nullptr);
}

}  // namespace kal::galleria
