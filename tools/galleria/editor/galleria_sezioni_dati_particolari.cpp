// The gallery's pictures of the special-data sections of March 2024 of Mario Rossi (position
// 1234567890): the realignment contract (4 days below the minimum, a minimum-pay share of 312),
// the customs officers' fund (1,850.00 pensionable and severance pay, 26 paid and useful days),
// the bonus of law 284 (150.00, certificate "2024BON000123"), the seconded quota (250.00) and the
// agency worker's availability indemnity (180.00), the on-call worker's indemnity (195.50 over 4
// weeks, 4 useful) and the bonus of 100 running from March 2024; the entertainment pay over the
// ceiling, 4,200.00, with 1,386.00 of contribution (33%) and 42.00 of solidarity (1%); his
// bilateral agreement "EBMQ" of March 2024 (1,850.00 taxable, 18.50 variable and 5.00 fixed
// contribution, 23.50 in all); his UniEmens-CIG elements of March 2024: ordinary CIG with direct
// payment from 11 to 15 March (ticket "2024CIGO000123", 37.50 of family allowance) and one of
// February, with the notice of the month to indicate; his contributions while sent abroad:
// unemployment insurance (04) on 1,500.00 of actual pay, 22.50, and the family allowance fund (07)
// on it, 10.05; his daily calendar of 2011 with February declared and worked from 1 to 4 and from 7
// to 11 February; his tax-collection arrears of November 2023 (1,850.00 of pensionable pay) and
// December 2023 (2,310.40); his pre-1995 funds' arrears of March to December 2023 and union
// contribution of 2023.

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <tuple>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_retr_sport_spet.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_sport_spet.hpp"
#include "filing_desk/editor/sezioni/cornice_sezione.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_esattoriali.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_fondi_ante95.hpp"
#include "filing_desk/editor/sezioni/sezioni_arretrati.hpp"
#include "filing_desk/editor/sezioni/sezioni_dati_particolari.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_cal_giorn.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_conv_bilat.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_estero.hpp"
#include "filing_desk/editor/sezioni/uc_lav_pensionato.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "tools/galleria/editor/galleria_uniemens_cig.hpp"

namespace kal::galleria {

namespace {

// A row of tele_s under Mario Rossi's special-data record of March 2024.
void chiaveTeleS(toolbox::AISRecord& riga, const char* tipo, int progressivo) {
    // Everything but the kind and the progressive is fixed, and the worker, month and position
    // values match those of the layout 6 record the sections are shown on. Two rows of one kind
    // therefore need different progressives, as the "DC" rows 1 and 2 do.
    for (const auto& [campo, valore] : {std::pair{"TSTR_PER", tipo},
                                        {"TSANNO", "2024"},
                                        {"TSMESE", "3"},
                                        {"TSMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TSCFDIP", "RSSMRA80A01H501U"},
                                        {"TSNUMELE", "1"},
                                        {"TSDATRET", "1"}})
        riga.Campo(campo)->ImpostaValore(valore);
    // Set as an integer because the progressive arrives as one, while the other key values are
    // text.
    riga.Campo("TSPROREC")->ImpostaIntero(progressivo);
}

// The key of a worker-month's item row (tele_rv and unicigrv), first progressive.
void chiaveRigaVoce(toolbox::AISRecord& riga, const char* tipo) {
    // One function serves both archives because their rows use the same key field names. The
    // progressive is fixed at 1, so a second row of the same kind would get the same key as the
    // first; here each archive receives one row.
    for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", tipo},
                                        {"TRVANNO", "2024"},
                                        {"TRVMESE", "3"},
                                        {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRVCFDIP", "RSSMRA80A01H501U"},
                                        {"TRVNUMELE", "1"},
                                        {"TRVDATRET", "1"},
                                        {"TRVPROREC", "1"}})
        riga.Campo(campo)->ImpostaValore(valore);
}

// The family allowance of March of the UniEmens-CIG element "2024CIGO000123".
void informazioneAssegni(toolbox::AISRecord& riga) {
    // Fills the key first and then the allowance. TUKINFOTICKET carries the same ticket as the
    // element's TUCIDENT, and the two must be changed together. The caller uses this twice: on a
    // record kept in memory for the single-row picture, and on one saved to unicigrv for the
    // element's dialog.
    chiaveRigaVoce(riga, "KC");
    for (const auto& [campo, valore] : {std::pair{"TUKINFOTICKET", "2024CIGO000123"},
                                        {"TRVKINFOCAUS", "0035"},
                                        {"TRVKINFOID", "ANF marzo"},
                                        {"TRVKINFOANNO", "2024"},
                                        {"TRVKINFOMESE", "3"},
                                        {"TRVKINFOIMPO", "37.50"}})
        riga.Campo(campo)->ImpostaValore(valore);
}

}  // namespace

// Works through the sections one after the other on records shared between them. Sections with
// plain fields show values held in memory, while sections with a list need their rows saved in the
// archive before they are shown. Each section is detached before the next one takes the same
// record. A null record or an archive that does not open ends the function there, leaving out the
// later pictures.
void fotografaSezioniDatiParticolari(
    const std::function<void(QWidget&, const QString&)>& fotografa) {
    // Declared first and so destroyed last, after the records and sections below that work on this
    // sample month.
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    // This record is never saved: the sections are given its address and show what is set in
    // memory. It stays alive to the end of the function because the list sections use it too.
    auto record = pds.RecordVuoto(6);
    if (record == nullptr) return;
    // The first seven values are the key, the rest the data of the sections pictured in the loop
    // below. They are set in one go since each section shows its own fields of the same record.
    for (const auto& [campo, valore] : {std::pair{"TPTR_PER", "PC"},
                                        {"TPANNO", "2024"},
                                        {"TPMESE", "3"},
                                        {"TPMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TPCFDIP", "RSSMRA80A01H501U"},
                                        {"TPNUMELE", "1"},
                                        {"TPDATRET", "1"},
                                        {"TPCRGG", "4"},
                                        {"TPCRQUOTA", "312"},
                                        {"TPDAZRETPEN", "1850.00"},
                                        {"TPDAZRETTFR", "1850.00"},
                                        {"TPDAZGGRETR", "26"},
                                        {"TPDAZGGUTI", "26"},
                                        {"TPBON284IMP", "150.00"},
                                        {"TPBON284IDENT", "2024BON000123"},
                                        {"TPINDQUODIST", "250.00"},
                                        {"TPDSINDDISP", "180.00"},
                                        {"TPDIINDDISP", "195.50"},
                                        {"TPDISETDISP", "4"},
                                        {"TPDISETUTIDISP", "4"},
                                        {"TPBONANNO", "2024"},
                                        {"TPBONMESE", "3"},
                                        {"TPBONIMP", "100"},
                                        {"TPECCSPEIMP", "4200.00"},
                                        {"TPECCSPECON", "1386.00"},
                                        {"TPECCSPESOL", "42.00"}})
        record->Campo(campo)->ImpostaValore(valore);
    // These eight sections have no class of their own here: one generic frame is built from the
    // definition looked up by name, and the same name titles the picture.
    for (const char* classe : {"ucDatiParticolari", "ucDatiPart_Riall", "ucDatiPart_Dazieri",
                               "ucDatiPart_Bonus284", "ucDatiPart_DispSomm", "ucDatiPart_DispInter",
                               "ucDatiPart_Bonus", "ucDatiPart_EcceMass"}) {
        desk::editor::SectionFrame s(desk::editor::fnDefinizioneDatiParticolari(classe));
        s.IUCGest_ImVar(1);
        s.IUCGest_Record(record.get());
        s.IUCGest_myPds(&pds);
        s.CodiceAzienda(1);
        // The controls are attached only once the record, the descriptor and the company are set,
        // and before the frame is shown, so that the picture has the values in it.
        s.IUCGest_sbAttachDetachCtls(true);
        s.resize(640, 360);
        s.show();
        fotografa(s, QString::fromLatin1(classe));
        // Detached after the picture and before the section is ended, because the record lives on
        // and goes to the next frame.
        s.IUCGest_sbAttachDetachCtls(false);
        s.IUCGest_TerminaUSC();
    }

    {
        // Each contribution takes a numbered set of fields: 22.50 is 1.5 % of 1,500.00 in set 1
        // and 10.05 is 0.67 % of it in set 2. They are added to the shared record only now, after
        // the eight pictures above.
        for (const auto& [campo, valore] : {std::pair{"TPESTTIP1", "04"},
                                            {"TPESTIMPONIB1", "1500.00"},
                                            {"TPESTTIPIMP1", "E"},
                                            {"TPESTCONEST1", "22.50"},
                                            {"TPESTTIP2", "07"},
                                            {"TPESTIMPONIB2", "1500.00"},
                                            {"TPESTTIPIMP2", "E"},
                                            {"TPESTCONEST2", "10.05"}})
            record->Campo(campo)->ImpostaValore(valore);
        desk::editor::ucDatiPart_Estero estero;
        estero.IUCGest_ImVar(1);
        estero.IUCGest_Record(record.get());
        estero.IUCGest_myPds(&pds);
        estero.CodiceAzienda(1);
        estero.IUCGest_sbAttachDetachCtls(true);
        estero.resize(640, 320);
        estero.show();
        fotografa(estero, QStringLiteral("ucDatiPart_Estero"));
        estero.IUCGest_sbAttachDetachCtls(false);
        estero.IUCGest_TerminaUSC();
    }
    {
        // The calendar has a record of its own, layout 18, because its year is 2011 while the
        // shared record is of March 2024.
        auto calendario = pds.RecordVuoto(18);
        if (calendario == nullptr) return;
        calendario->Campo("TP_CC_ANNO")->ImpostaIntero(2011);
        desk::editor::ucDatiPart_CalGiorn giorni;
        giorni.IUCGest_ImVar(1);
        giorni.IUCGest_Record(calendario.get());
        // The section already holds the record's address, so marks set from here on are still in
        // place when the controls are attached further down.
        calendario->Campo("TPCFLAGFEB")->ImpostaValore("X");
        // 5 and 6 February 2011 are left out, being a Saturday and a Sunday. The field name of
        // each day is asked of the section from month and day, so day 7 becomes fnCampoGiorno(2,
        // 7) and no name is spelled out here.
        for (int g : {1, 2, 3, 4, 7, 8, 9, 10, 11})
            calendario->Campo(desk::editor::ucDatiPart_CalGiorn::fnCampoGiorno(2, g))
                ->ImpostaValore("X");
        giorni.IUCGest_myPds(&pds);
        giorni.IUCGest_sbAttachDetachCtls(true);
        giorni.resize(720, 520);
        giorni.show();
        // The engine's week number and day name functions are installed just for drawing the
        // month. The table is a local variable, so it must be withdrawn before this block ends.
        desk::editor::RoutineEditor calendarioMotore;
        calendarioMotore.fnProgressivoSettimanaW32 = &fnProgressivoSettimanaW32;
        calendarioMotore.fnGetNomeGiornoW32 = &fnGetNomeGiornoW32;
        desk::editor::impostaRoutineEditor(&calendarioMotore);
        // The list counts from 0 and sbMostraMese from 1, so row 1 and month 2 are both February.
        giorni.ListaMesi()->setCurrentRow(1);
        giorni.sbMostraMese(2);
        // Withdrawn once the month is drawn, before the picture, so that no pointer to the local
        // table is left behind.
        desk::editor::impostaRoutineEditor(nullptr);
        fotografa(giorni, QStringLiteral("ucDatiPart_CalGiorn"));
        giorni.IUCGest_sbAttachDetachCtls(false);
        giorni.IUCGest_TerminaUSC();
    }
    // Created once for all the blocks below, which open it again and add their rows. The rows pile
    // up, and the kind in the key keeps them apart: "HC", "DC", "EC", "BC", "LC", "OC" and "PC".
    testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
    {
        toolbox::AISArchivio teleS;
        if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
        auto riga = pds.RecordVuoto(7);
        if (riga == nullptr) return;
        // The record must know its archive before Save, and the number is available only after
        // OpenTable has succeeded.
        riga->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        chiaveTeleS(*riga, "HC", 1);
        // The total is written as a value, not computed: 1 % of 1,850.00 is 18.50, plus 5.00 fixed
        // makes 23.50. Changing one of the amounts means changing TSCBIMP by hand.
        for (const auto& [campo, valore] : {std::pair{"TSCBCOD", "EBMQ"},
                                            {"TSCBIMPONIB", "1850.00"},
                                            {"TSCBCONTRVAR", "18.50"},
                                            {"TSCBCONTRFIS", "5.00"},
                                            {"TSCBIMP", "23.50"},
                                            {"TSCBMESE", "3"},
                                            {"TSCBANNO", "2024"}})
            riga->Campo(campo)->ImpostaValore(valore);
        riga->Save(2);
    }
    // A section of rows on the record, shown and photographed.
    auto fotografaElenco = [&](desk::editor::BrowseSection& s, const QString& nome) {
        // The list sections share this sequence and the same March 2024 record, so what differs
        // between their pictures comes from the section and the rows saved in tele_s. The rows
        // must be saved before the call.
        s.IUCGest_ImVar(1);
        s.IUCGest_Record(record.get());
        s.IUCGest_myPds(&pds);
        s.CodiceAzienda(1);
        s.IUCGest_sbAttachDetachCtls(true);
        s.resize(720, 360);
        s.show();
        fotografa(s, nome);
        s.IUCGest_sbAttachDetachCtls(false);
        s.IUCGest_TerminaUSC();
    };
    fotografaElenco(*desk::editor::fnNuovaSezioneConvBilat(),
                    QStringLiteral("ucDatiPart_ConvBilat"));

    // The tax-collection arrears of November and December 2023, and the second one in its dialog.
    {
        toolbox::AISArchivio teleS;
        if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
        // The two months differ in progressive as well as in TSCSMESE: the arrears month is plain
        // data, while the key month stays March 2024.
        for (const auto& [progressivo, meseArretrati, importo] :
             {std::tuple{1, "11", "1850.00"}, std::tuple{2, "12", "2310.40"}}) {
            // A new empty record for each row, so nothing from November is carried into December.
            auto riga = pds.RecordVuoto(7);
            if (riga == nullptr) return;
            riga->ImpostaNumeroArchivio(teleS.NumeroArchivio());
            chiaveTeleS(*riga, "DC", progressivo);
            riga->Campo("TSCSANNO")->ImpostaValore("2023");
            riga->Campo("TSCSMESE")->ImpostaValore(meseArretrati);
            riga->Campo("TSCSRETPEN")->ImpostaValore(importo);
            riga->Save(2);
        }
    }
    fotografaElenco(*desk::editor::fnNuovaSezioneEsatt(), QStringLiteral("ucDatiPart_Esatt"));
    // The pre-1995 funds: arrears of March to December 2023 (12,400.00 pensionable, 860.00
    // additional pay) and a union contribution of the funds' year 2023 (2,150.00).
    {
        toolbox::AISArchivio teleS;
        if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
        // The two kinds share the year and the pay field. "EC" is the arrears row, with 12,400.00,
        // months 3 to 12 and 860.00 of additional pay; "BC" is the union contribution, with
        // 2,150.00 and no months.
        for (const char* tipo : {"EC", "BC"}) {
            auto riga = pds.RecordVuoto(7);
            if (riga == nullptr) return;
            riga->ImpostaNumeroArchivio(teleS.NumeroArchivio());
            chiaveTeleS(*riga, tipo, 1);
            // The first letter is enough to tell the two kinds of this loop apart; a third kind
            // beginning with E would be taken for arrears.
            const bool arretrati = tipo[0] == 'E';
            riga->Campo("TSCSANNO")->ImpostaValore("2023");
            riga->Campo("TSCSRETPEN")->ImpostaValore(arretrati ? "12400.00" : "2150.00");
            if (arretrati) {
                riga->Campo("TSCSMESE")->ImpostaValore("3");
                riga->Campo("TSCSMESEA")->ImpostaValore("12");
                riga->Campo("TSCSRETACC")->ImpostaValore("860.00");
            }
            riga->Save(2);
            // Only the arrears row goes on to the dialog; the union contribution is saved and
            // appears in the list alone.
            if (!arretrati) continue;
            desk::editor::frmArretratiFondiAnte95 d;
            d.Record(riga.get());
            // The width is fixed and the height is the one the dialog's layout asks for, so the
            // picture has no empty band if fields are added.
            d.resize(420, d.sizeHint().height());
            d.show();
            fotografa(d, QStringLiteral("riga_arretrati_fondi_ante95"));
            // The dialog gives up the record while the record still exists.
            d.Record(nullptr);
        }
    }
    fotografaElenco(*desk::editor::fnNuovaSezioneAnte95(), QStringLiteral("ucDatiPart_Ante95"));
    {
        // The same values as the second "DC" row saved above, rebuilt in memory for the dialog. No
        // archive number is set and nothing is saved, so the list keeps its two rows; a change to
        // the December amount has to be made in both places.
        auto riga = pds.RecordVuoto(7);
        if (riga == nullptr) return;
        chiaveTeleS(*riga, "DC", 2);
        riga->Campo("TSCSANNO")->ImpostaValore("2023");
        riga->Campo("TSCSMESE")->ImpostaValore("12");
        riga->Campo("TSCSRETPEN")->ImpostaValore("2310.40");
        desk::editor::frmArretratiEsattoriali d;
        d.Record(riga.get());
        d.resize(420, d.sizeHint().height());
        d.show();
        fotografa(d, QStringLiteral("riga_arretrati_esattoriali"));
        d.Record(nullptr);
    }
    // The result bonuses recovered for 2011: March 1,200.00 of company bonus and 300.00
    // territorial, December 450.50 of company bonus.
    {
        toolbox::AISArchivio teleS;
        if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
        // Kind "LC" also appears further down in tele_rv, but that is another archive with its own
        // key fields, so the two do not meet.
        for (const auto& [progressivo, meseRecupero, aziendale, territoriale] :
             {std::tuple{1, "3", "1200.00", "300.00"}, std::tuple{2, "12", "450.50", ""}}) {
            auto riga = pds.RecordVuoto(7);
            if (riga == nullptr) return;
            riga->ImpostaNumeroArchivio(teleS.NumeroArchivio());
            chiaveTeleS(*riga, "LC", progressivo);
            riga->Campo("TSRPMESE")->ImpostaValore(meseRecupero);
            riga->Campo("TSRPIMPAZI")->ImpostaValore(aziendale);
            riga->Campo("TSRPIMPTER")->ImpostaValore(territoriale);
            riga->Save(2);
        }
    }
    fotografaElenco(*desk::editor::fnNuovaSezionePremiRis(),
                    QStringLiteral("ucDatiPart_PremiRis"));
    // The lyric company's orchestra player's March as the file declares it: his ordinary pay of
    // 1 to 31 March, 26 days worked, 26 useful days, 2,380.00, and a bonus of 150.00; his
    // ordinary pay row in its dialog.
    {
        toolbox::AISArchivio teleS;
        if (!teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0)) return;
        // The dates are stored as day numbers, turned into text here because the loops below set
        // the fields from text. Both rows use the same first and last day of the month.
        const std::string primo = std::to_string(core::numeroGiorno(2024, 3, 1));
        const std::string ultimo = std::to_string(core::numeroGiorno(2024, 3, 31));
        // Both records are obtained before either is filled, so a failure leaves neither row in
        // the archive.
        auto ordinaria = pds.RecordVuoto(7);
        auto speciale = pds.RecordVuoto(7);
        if (ordinaria == nullptr || speciale == nullptr) return;
        ordinaria->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        chiaveTeleS(*ordinaria, "OC", 1);
        // The first value is spelled as a std::string so that the whole list is deduced as pairs
        // with a std::string value; otherwise primo and ultimo could not stand beside the
        // literals. The 26 useful days are written in hundredths, 2600, whereas the days worked
        // are the plain number 26.
        for (const auto& [campo, valore] : {std::pair{"TSTIPRET", std::string("RN")},
                                            {"TSORDGGLAV", "26"},
                                            {"TSORDGGUTI", "2600"},
                                            {"TSORDDATINI", primo},
                                            {"TSORDDATFIN", ultimo},
                                            {"TSORDIMPRET", "2380.00"}})
            ordinaria->Campo(campo)->ImpostaValore(valore);
        ordinaria->Save(2);
        speciale->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        chiaveTeleS(*speciale, "PC", 1);
        for (const auto& [campo, valore] : {std::pair{"TSSPECCAUS", std::string("GR")},
                                            {"TSSPECIMP", "150.00"},
                                            {"TSSPECDATINI", primo},
                                            {"TSSPECDATFIN", ultimo}})
            speciale->Campo(campo)->ImpostaValore(valore);
        speciale->Save(2);
        desk::editor::frmInsModRetrOrd d;
        // The dialog gets the ordinary pay record just saved, and gets it before Form_Load. The
        // bonus row has no dialog picture and is seen only in the section's list.
        d.Record(ordinaria.get());
        d.Form_Load();
        d.resize(460, d.sizeHint().height());
        d.show();
        fotografa(d, QStringLiteral("riga_retribuzione_ordinaria"));
        d.Record(nullptr);
    }
    {
        // Runs after both rows are saved, since the ordinary pay and the bonus are what this list
        // has to show.
        desk::editor::ucDatiPart_SportSpet sportSpet;
        fotografaElenco(sportSpet, QStringLiteral("ucDatiPart_SportSpet"));
    }

    testing::creaArchivio("unicig_r", "/usr/lav/0001/unicig_r");
    {
        toolbox::AISArchivio elementi;
        if (!elementi.OpenTable("/usr/lav/0001/unicig_r", 3, 2, 0)) return;
        // One element to be saved: its kind, ticket, first and last day as month and day of 2024,
        // and family allowance as text.
        struct Elemento {
            const char* tipo;
            const char* ticket;
            int meseInizio, giornoInizio, meseFine, giornoFine;
            const char* assegni;
        };
        int progressivo = 0;
        // Both elements are keyed under March 2024, including the one whose period is 26 to 29
        // February: TRMESE is the month of the record, and the period is held only in TUCDATAIN
        // and TUCDATAFINE.
        for (const Elemento& e : {Elemento{"UC", "2024CIGO000123", 3, 11, 3, 15, "37.50"},
                                  Elemento{"UP", "2024CIGO000098", 2, 26, 2, 29, "0"}}) {
            toolbox::AISRecord r(pds::unicig_r::tracciato);
            r.ImpostaNumeroArchivio(elementi.NumeroArchivio());
            for (const auto& [campo, valore] : {std::pair{"TRTR_PER", e.tipo},
                                                {"TRANNO", "2024"},
                                                {"TRMESE", "3"},
                                                {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                                {"TRCFDIP", "RSSMRA80A01H501U"},
                                                {"TRNUMELE", "1"},
                                                {"TRDATRET", "1"},
                                                {"TUCIDENT", e.ticket},
                                                {"TUCTIPOELEM", "M"},
                                                {"TUCIMPASSFAM", e.assegni}})
                r.Campo(campo)->ImpostaValore(valore);
            // The March element gets progressive 1 and the February one 2. The order of the list
            // matters, because the dialog at the end reads the March element back by kind "UC" and
            // progressive 1.
            r.Campo("TRPROREC")->ImpostaIntero(++progressivo);
            r.Campo("TUCDATAIN")
                ->ImpostaIntero(core::numeroGiorno(2024, e.meseInizio, e.giornoInizio));
            r.Campo("TUCDATAFINE")
                ->ImpostaIntero(core::numeroGiorno(2024, e.meseFine, e.giornoFine));
            r.Save(2);
        }
    }
    // The worker's month and pay records, layouts 4 and 5, are kept in memory and never saved. The
    // pensioner section and the UniEmens-CIG pictures below share them, so both stay alive to the
    // end.
    auto mtele = pds.RecordVuoto(4);
    auto teleR = pds.RecordVuoto(5);
    if (mtele == nullptr || teleR == nullptr) return;
    for (const auto& [campo, valore] : {std::pair{"MTTR_PER", "DC"},
                                        {"MTANNO", "2024"},
                                        {"MTMESE", "3"},
                                        {"MTMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"MTCFDIP", "RSSMRA80A01H501U"},
                                        {"MTNUMELE", "1"}})
        mtele->Campo(campo)->ImpostaValore(valore);
    // After the seven key values come the pay figures of the month: 1,850.00 of pay, 168 hours, 4
    // useful weeks and 26 useful days.
    for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "RC"},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRCFDIP", "RSSMRA80A01H501U"},
                                        {"TRNUMELE", "1"},
                                        {"TRDATRET", "1"},
                                        {"TRRTIPLAV", "0"},
                                        {"TRRRETRTEOR", "1850.00"},
                                        {"TRRORELAV", "168"},
                                        {"TRRSETTUTI", "4"},
                                        {"TRRGIORUTI", "26"}})
        teleR->Campo(campo)->ImpostaValore(valore);
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    {
        // The pensioner section draws on two sources: this item of 42.30 saved in tele_rv, and the
        // two amounts set afterwards directly on the pay record.
        toolbox::AISArchivio teleRv;
        if (!teleRv.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
        auto fondo = pds.RecordVuoto(9);
        if (fondo == nullptr) return;
        fondo->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
        chiaveRigaVoce(*fondo, "LC");
        fondo->Campo("TRVPENTRACAU")->ImpostaValore("P001");
        fondo->Campo("TRVPENTRAIMP")->ImpostaValore("42.30");
        fondo->Save(2);
    }
    teleR->Campo("TRPENQUOFPLD")->ImpostaValore("185.00");
    teleR->Campo("TRPENIMPRIM")->ImpostaValore("12.40");
    {
        auto pensionato = desk::editor::fnNuovaSezioneLavPensionato();
        pensionato->IUCGest_ImVar(1);
        pensionato->IUCGest_Record(teleR.get());
        // This section needs the worker's month record besides the pay record; it is passed as a
        // named property before the controls are attached.
        pensionato->ImpostaProprieta("RecordMTele", mtele.get());
        pensionato->IUCGest_myPds(&pds);
        pensionato->CodiceAzienda(1);
        pensionato->IUCGest_sbAttachDetachCtls(true);
        pensionato->resize(640, 420);
        pensionato->show();
        fotografa(*pensionato, QStringLiteral("ucLavPensionato"));
        pensionato->IUCGest_sbAttachDetachCtls(false);
        pensionato->IUCGest_TerminaUSC();
    }
    // Needs the two elements already saved in unicig_r, and the pay and month records filled
    // above.
    fotografaSezioneUniemensCig(*teleR, *mtele, pds, 1, fotografa, QStringLiteral("ucUniemensCig"));

    {
        // The dialog for one row of additional information works on records in memory: the
        // information has no archive number, and the element carries only its ticket, which is the
        // one informazioneAssegni writes.
        auto info = pds.RecordVuoto(36);
        if (info == nullptr) return;
        informazioneAssegni(*info);
        toolbox::AISRecord elemento(pds::unicig_r::tracciato);
        elemento.Campo("TUCIDENT")->ImpostaValore("2024CIGO000123");
        fotografaInfoAggiuntivaUniemensCig(
            *info, elemento, 0, fotografa,
            QStringLiteral("riga_informazioni_aggiuntive_uniemens_cig"));
    }
    // The March element in its dialog, page by page: week 11 totally unpaid under ordinary CIG
    // asked, ticket "2024CIGO000123" paid directly with 37.50 of family allowance, 11 to 15 March
    // in the daily calendar, the other days locked.
    {
        // Each name serves both as the archive's model and as the last part of its path.
        for (const char* nome : {"tele_cg", "unicigrv"})
            testing::creaArchivio(nome, std::string("/usr/lav/0001/") + nome);
        // The element's family allowance of March among its additional information.
        {
            // This time the allowance is saved, so that it can be found in unicigrv when the
            // element's dialog is shown; the record of the previous picture never reached an
            // archive.
            toolbox::AISArchivio informazioni;
            if (!informazioni.OpenTable("/usr/lav/0001/unicigrv", 3, 2, 0)) return;
            auto info = pds.RecordVuoto(36);
            if (info == nullptr) return;
            info->ImpostaNumeroArchivio(informazioni.NumeroArchivio());
            informazioneAssegni(*info);
            info->Save(2);
        }
        toolbox::AISArchivio elementi;
        if (!elementi.OpenTable("/usr/lav/0001/unicig_r", 3, 2, 0)) return;
        toolbox::AISRecord elemento(pds::unicig_r::tracciato);
        elemento.ImpostaNumeroArchivio(elementi.NumeroArchivio());
        // Only the key is filled, and it must match the first element saved above field by field,
        // since Refresh uses it to find the row.
        for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "UC"},
                                            {"TRANNO", "2024"},
                                            {"TRMESE", "3"},
                                            {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                            {"TRCFDIP", "RSSMRA80A01H501U"},
                                            {"TRNUMELE", "1"},
                                            {"TRDATRET", "1"},
                                            {"TRPROREC", "1"}})
            elemento.Campo(campo)->ImpostaValore(valore);
        // Brings the saved March element into the record, with its dates, ticket and 37.50 of
        // allowance. A result other than zero means there is no element to show, and the function
        // ends.
        if (elemento.Refresh() != 0) return;
        // Set after Refresh, which would otherwise overwrite them with the saved row. They are not
        // saved, so unicig_r keeps the plain element. Week 11 of 2024 runs from Monday 11 March,
        // which agrees with the element's period of 11 to 15 March.
        for (const auto& [campo, valore] : {std::pair{"TRPROSET1", "11"},
                                            {"TRTIPCOP1", "1"},
                                            {"TRCODEVE1_1", "COR"},
                                            {"TRACCEVE1", "COR"},
                                            {"TRACCSET1", "1"},
                                            {"TUCTIPO", "T"},
                                            {"TUCIBAN", "IT60X0542811101000000123456"},
                                            {"TUCDETLAV", "S"},
                                            {"TUCDETFAM", "N"}})
            elemento.Campo(campo)->ImpostaValore(valore);
        // The name ends with an underscore because it is the common beginning of the names of the
        // dialog's page pictures.
        fotografaElementoUniemensCig(elemento, *teleR, *mtele, pds, 1, fotografa,
                                     QStringLiteral("riga_elemento_uniemens_cig_"));
    }
}

}  // namespace kal::galleria
