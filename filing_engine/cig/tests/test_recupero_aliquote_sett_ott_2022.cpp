// The 2022 recovery of the wage-supplement rates made with the September and October payslips
// that carry the pay items 10500 to 10503: the band of a workforce outside its requirement, and
// the series of the person's payslips of January to June posted under the code of the pair of
// rates that names the caller's item.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/recupero_aliquote_sett_ott_2022.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// The search starts from an element of band 1 and must return the band of the same description
// whose limits hold the average workforce. The two industry texts differ in their brackets, so the
// match can't be on the whole text.
TEST(CercaSettoreIdsett, FasciaDellaForzaMediaConLaStessaDescrizione) {
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("idsett", "/usr/pag/base/idsett");
    struct Fascia {
        int numero;
        const char* descrizione;
        int minimo, massimo;
    };
    // The artisans' band comes before the second industry band: only the description keeps the
    // search inside the industry bands.
    const Fascia fasce[] = {{1, "Industria (fino a 15 dipendenti)", 0, 15},
                            {2, "Artigianato (oltre 15 dipendenti)", 16, 9999},
                            {3, "Industria (oltre 15 dipendenti)", 16, 9999}};
    for (const Fascia& f : fasce)
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett",
                                               kal::testing::CostruttoreRecord("idsett")
                                                   .testo("IS_TIPO", "B")
                                                   .intero("IS_SETTORE", 40)
                                                   .intero("IS_FASCIA", f.numero)
                                                   .testo("IS_DESCRIZIONE", f.descrizione)
                                                   .intero("IS_FASCIA_MINIMO", f.minimo)
                                                   .intero("IS_FASCIA_MASSIMO", f.massimo)
                                                   .dati()),
                  0);
    // Only type, sector, band and element number are set: the element tells the search where it
    // starts, and the limits come from the band records above.
    const std::string elemento = kal::testing::CostruttoreRecord("idsett")
                                     .testo("IS_TIPO", "D")
                                     .intero("IS_SETTORE", 40)
                                     .intero("IS_FASCIA", 1)
                                     .intero("IS_ELEMENTO", 1)
                                     .dati();
    struct Caso {
        int media, esito, fascia;
    };
    // 20 workers lie within both band 2 and band 3, and the description picks 3. 12 workers stay
    // in band 1. 10000 is above the highest limit, 9999, so no band is found and the result is 0.
    for (const Caso& c : {Caso{20, 1, 3}, Caso{12, 1, 1}, Caso{10000, 0, 0}}) {
        // Reset for each case, so a band found for one workforce can't pass as the result of the
        // next.
        int settore = 0, fascia = 0;
        EXPECT_EQ(fnCercaSettoreIdsett(elemento.data(), c.media, &settore, &fascia), c.esito)
            << c.media;
        // The outputs are read only after a successful search; a result of 0 promises nothing
        // about them.
        if (c.esito == 1) {
            EXPECT_EQ(settore, 40) << c.media;
            EXPECT_EQ(fascia, c.fascia) << c.media;
        }
    }
}

// Holds employee 12 of 2022, two qualifications and a current September payslip with two recovery
// items. The cases store payslips of other months, call `recupero` for an item and its code, and
// read the posted series back with `voci`. Records added to tele_rv stay there until the case
// ends, so successive calls in one case accumulate.
class RecuperoAliquoteSettOtt : public ::testing::Test {
  protected:
    // gtest's ASSERT macros can't be used in a constructor, so failures here are recorded with
    // EXPECT and the set-up goes on.
    RecuperoAliquoteSettOtt() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"dip", "buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // Both qualifications get the same fund rate, so an apprentice's payslip left out of the
        // series is left out for its class and not for a different rate.
        qualifica(1, "D ");  // apprentice
        qualifica(2, "X ");  // clerk
        namespace dp = pds::dip;
        // Kept as a member because the recovery takes the employee's record from the caller, while
        // the same record is also stored in dip.
        dipendente = kal::testing::CostruttoreRecord("dip")
                         .testo("DIP_TIPO", "A")
                         .intero("DIP_NUMERO", 12)
                         .intero("DIP_ANNO", 2022)
                         .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                         .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente), 0);
        namespace cb = pds::cbuste;
        // Items sit in parallel slots: code and amount at the same index belong together. The
        // amounts are negative, as deductions on the payslip, whereas the posted series is
        // positive. 10501 is deliberately not among them.
        pds::setIntero(causali.data(), cb::CB_CODICE, 10500, 0);
        pds::setDec(causali.data(), cb::CB_IMPORTO, *Dec::daTesto("-6.30"), 0);
        pds::setIntero(causali.data(), cb::CB_CODICE, 10502, 1);
        pds::setDec(causali.data(), cb::CB_IMPORTO, *Dec::daTesto("-5.40"), 1);
        // The current payslip is also stored in buste, so the archives must be created before this
        // call. Its month is past June and its base is 0, so it adds nothing to the series.
        corrente = busta(9, 2, "0", "9.49");
    }
    // The qualification's first-half rate of the wage-supplement fund (433) is 0.27.
    static void qualifica(int codice, const char* classe) {
        // ASSERT works here because the function returns void, but it leaves only this function:
        // the constructor continues after a failure.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                               kal::testing::CostruttoreRecord("tabqu")
                                                   .testo("TQ_TIPO", "2")
                                                   .intero("TQ_CODICE", codice)
                                                   .testo("TQ_CLASSE", classe)
                                                   .decimale("TQ_ALIQUOTA_2", "0.27")
                                                   .dati()),
                  0);
    }
    // The contribution rate is a parameter because the second rate of the pair follows from it:
    // 9.49 contains the 0.30 fund share and leads to 0.90, while 9.19 has no share and leads to 0.
    static std::string busta(int mese, int qualifica, const char* base, const char* aliquota) {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, 2022);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = 'B';
        pds::setIntero(b.data(), bu::BU_QUALIFICA, qualifica);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *Dec::daTesto(base));
        pds::setDec(b.data(), bu::BU_ALIQUOTA, *Dec::daTesto(aliquota));
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        return b;
    }
    // Writes each posted record as "code month/year base amount;" in archive order, with two
    // decimals. An extra, missing or misplaced record changes the string, and an empty archive
    // gives an empty one.
    static std::string voci() {
        namespace rv = pds::tele_rv_voce;
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), rv::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), rv::RVV_ANNO_RIFERIMENTO)) + " " +
                     pds::dec(r.data(), rv::RVV_BASE_ACCUMULATA).testo(2) + " " +
                     pds::dec(r.data(), rv::RVV_IMPORTO).testo(2) + ";";
        return esito;
    }
    // Year and month of the parameters are fixed at September 2022. The cases vary the item, the
    // code and `corrente`, which is how an August payslip is tried without touching the
    // parameters.
    void recupero(int voce, const char* codice) {
        const std::string par = parametri(2022, 9);
        sbRecuperoAliquoteSettOtt2022(par.data(), azienda.data(), dipendente.data(),
                                      corrente.data(), causali.data(), altri.data(), nuovo.data(),
                                      mtele.data(), voce, codice);
    }

    // Declared first, so the temporary root exists before the other members and outlives them. All
    // the buffers below are initialised before the constructor body fills them.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string mtele = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente;
    std::string causali = std::string(2048, '\0');
    // These two buffers stay zero-filled in all the cases: the recovery receives them, but no case
    // depends on a value in them.
    std::string altri = std::string(2048, '\0');
    std::string nuovo = std::string(2048, '\0');
    std::string corrente;
};

TEST_F(RecuperoAliquoteSettOtt, OgniBustaDelSemestreSottoLaVoceDellaSuaCoppia) {
    // January, rate 9.49 (9.19 + 0.30 of the wage-supplement fund): pair 0.27 and 0.90, item
    // 10500: 1,000.00 x 0.27 % - 1,000.00 x 0.90 % = 2.70 - 9.00, made positive 6.30 (L027).
    busta(1, 2, "1000.00", "9.49");
    // February, rate 9.19 (no fund share): pair 0.27 and 0, item 10502:
    // 2,000.00 x 0.27 % = 5.40 (M027).
    busta(2, 2, "2000.00", "9.19");
    busta(3, 1, "800.00", "9.49");   // an apprentice's payslip: the other recovery's
    busta(7, 2, "1500.00", "9.49");  // after June
    // January and February are both in the half-year, yet this call takes January alone, because
    // February's pair names 10502. The caller's item selects the payslips, and its code labels
    // them.
    recupero(10500, "L027");
    EXPECT_EQ(voci(), "L027 1/2022 1000.00 6.30;");
    // The second call adds February beside the January record left by the first, so each item can
    // be recovered on its own without undoing the other.
    recupero(10502, "M027");
    EXPECT_EQ(voci(), "L027 1/2022 1000.00 6.30;M027 2/2022 2000.00 5.40;");
}

TEST_F(RecuperoAliquoteSettOtt, SenzaLaVoceONelMeseSbagliatoNulla) {
    // This payslip would be posted for 10500, so the empty result can't come from a lack of
    // suitable payslips.
    busta(1, 2, "1000.00", "9.49");
    // 10501 is not on the current payslip, and the recovery is tied to an item the payroll
    // actually applied.
    recupero(10501, "L028");
    // Replaces the current payslip with one of August. The items still hold 10500 and January
    // still fits, so the month is the only obstacle left.
    corrente = busta(8, 2, "0", "9.49");
    recupero(10500, "L027");
    EXPECT_EQ(voci(), "") << "no item 10501; August is not a month of this recovery";
}

// A renewed payslip of January (sector 40, band 1 of the sector table: up to 15 workers, whose
// element took effect on 1 January 2022) in a company of 20 workers is judged on the band that
// holds them, band 3, whose element of 1 July 2022 gives the first rate 0.27: 1,000.00 x 0.27 %
// - 1,000.00 x 0.90 % = 6.30 (L027). With 12 workers the payslip stays in band 1, whose element
// is not the July one: no rates, no item.
TEST_F(RecuperoAliquoteSettOtt, ForzaFuoriDalRequisitoLaFasciaCheLaContiene) {
    // The fixture doesn't create these two archives: only a renewed payslip needs the sector bands
    // and the company's workforce.
    kal::testing::creaArchivio("idsett", "/usr/pag/base/idsett");
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    struct Fascia {
        int numero;
        const char* descrizione;
        int minimo, massimo, decorrenzaMese;
    };
    // Each pass writes a band record and its element. The bands meet without overlapping, 0 to 15
    // and 16 to 9999, so a workforce falls in one of them.
    for (const Fascia& f : {Fascia{1, "Industria (fino a 15 dipendenti)", 0, 15, 1},
                            Fascia{3, "Industria (oltre 15 dipendenti)", 16, 9999, 7}}) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett",
                                               kal::testing::CostruttoreRecord("idsett")
                                                   .testo("IS_TIPO", "B")
                                                   .intero("IS_SETTORE", 40)
                                                   .intero("IS_FASCIA", f.numero)
                                                   .testo("IS_DESCRIZIONE", f.descrizione)
                                                   .intero("IS_FASCIA_MINIMO", f.minimo)
                                                   .intero("IS_FASCIA_MASSIMO", f.massimo)
                                                   .dati()),
                  0);
        // Both elements carry the same rate, 0.27, and differ in limits and starting month. The
        // result therefore turns on which element is reached: the July one gives the rate, the
        // January one gives none.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett",
                                               kal::testing::CostruttoreRecord("idsett")
                                                   .testo("IS_TIPO", "D")
                                                   .intero("IS_SETTORE", 40)
                                                   .intero("IS_FASCIA", f.numero)
                                                   .intero("IS_ELEMENTO", 1)
                                                   .data("IS_DECORRENZA", 2022, f.decorrenzaMese, 1)
                                                   .decimale("IS_ALIQUOTA_126", "0.27")
                                                   .intero("IS_REQUISITO_MINIMO", f.minimo)
                                                   .intero("IS_REQUISITO_MASSIMO", f.massimo)
                                                   .dati()),
                  0);
    }
    // `busta` has already stored the payslip without a date; the date is then set on the returned
    // copy only.
    std::string gennaio = busta(1, 2, "1000.00", "9.49");
    pds::setData(gennaio.data(), pds::buste::BU_DATA, core::numeroGiorno(2022, 1, 27));
    {
        // Writes the dated copy back over the stored payslip, since the recovery reads the
        // payslips from the archive. The inner block ends the handle's life before the later calls
        // work on the same company's archives.
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        ASSERT_TRUE(buste);
        ASSERT_EQ(buste.riscrivi(gennaio), 0);
    }
    // The renewal record starts from the first ten bytes of the payslip, then takes its own type,
    // E. Sector 40 and band 1 are those the payslip was computed on, whatever the workforce is
    // now.
    std::string rinnovo(2048, '\0');
    std::memcpy(rinnovo.data(), gennaio.data(), 10);
    *pds::posto(rinnovo.data(), pds::abuste::AB_TIPO) = 'E';
    pds::setIntero(rinnovo.data(), pds::abuste::AB_SETTORE, 40);
    pds::setIntero(rinnovo.data(), pds::abuste::AB_FASCIA, 1);
    // The renewal is written through the payroll's own access function, which is given the January
    // payslip it belongs to.
    ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(gennaio.data(), rinnovo.data(),
                                                               labor::files::MODO_SCRIVI, 0),
              0);
    // The order matters: tele_rv isn't emptied between passes, so the workforce that must post
    // nothing comes first. With 20 before 12, the January record of the first pass would still be
    // there and the empty result would fail.
    for (auto [forza, attese] :
         {std::pair{"12", ""}, std::pair{"20", "L027 1/2022 1000.00 6.30;"}}) {
        isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'u', 'm');
        ASSERT_TRUE(ditte);
        const std::string d = kal::testing::CostruttoreRecord("ditte")
                                  .testo("DT_TIPO", "A")
                                  .intero("DT_DITTA", AZIENDA)
                                  .decimale("DT_FORZA_AZIENDALE", forza)
                                  .dati();
        // In the first pass the archive is empty, so the rewrite fails and the record is added. In
        // the second the company exists and only its workforce changes from 12 to 20.
        if (ditte.riscrivi(d) != 0) {
            ASSERT_EQ(ditte.aggiungi(d), 0);
        }
        // 12 lies within the 0 to 15 requirement, so band 1 stands. 20 lies outside it, so the
        // search moves to band 3, and the same payslip now yields 6.30.
        recupero(10500, "L027");
        EXPECT_EQ(voci(), attese) << forza << " workers";
    }
}

// The whole September 2022 computation of a generated company: its clerk's September payslip
// carries the pay item 10500 (6.30, the difference the payroll recovered), his January payslip
// bore 9.49 % (9.19 % and the 0.30 % of the wage-supplement fund) on 1,000.00 while his
// qualification's first-half rate of the fund was 0.27 %: the month's declaration gets L027 for
// January, 1,000.00 x 0.27 % - 1,000.00 x 0.90 % = 2.70 - 9.00, made positive 6.30.
TEST(RecuperoAliquoteSettOttMese, LaBustaDiSettembreDichiaraGennaio) {
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::RegistroReport registro;
    // Company 1 must match three later places: the 0001 folders, the selection file and the
    // company number in the parameters.
    generatore::Azienda a = generatore::aziendaGenerata(1, 0);
    a.anno = 2022;
    // Year and payslip month are changed before `creaAzienda`, because that call writes the
    // archives from this description.
    for (auto& d : a.dipendenti)
        d.meseBusta = 9;
    ASSERT_EQ(generatore::creaAzienda(a), 0);
    {
        // The block edits the generated archives directly, and its handles are gone before the
        // computation opens the same files.
        isam::ArchivioAperto tabqu("/usr/pag/base/tabqu", 'u', 'm');
        ASSERT_TRUE(tabqu);
        std::string q(static_cast<std::size_t>(tabqu.lunghezzaRecord()), '\0');
        ASSERT_EQ(tabqu.leggiPrimo(q), 0);
        // First rate of the pair. The second, 0.90, comes from the 0.30 share within the 9.49 of
        // the January payslip.
        pds::setDec(q.data(), pds::tabqu::TQ_ALIQUOTA_2, *Dec::daTesto("0.27"));
        ASSERT_EQ(tabqu.riscrivi(q), 0);
        isam::ArchivioAperto cbuste("/usr/pag/0001/cbuste", 'u', 'm');
        ASSERT_TRUE(cbuste);
        std::string c(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
        ASSERT_EQ(cbuste.leggiPrimo(c), 0);
        // Code 0 marks a free slot. Looking for the first one keeps the items the generator put on
        // the payslip; the loop counts on at least one slot being free.
        int libera = 0;
        while (pds::intero(c.data(), pds::cbuste::CB_CODICE, libera) != 0)
            ++libera;
        // Code and amount go into the same slot, the amount negative as on a payslip that deducts
        // it.
        pds::setIntero(c.data(), pds::cbuste::CB_CODICE, 10500, libera);
        pds::setDec(c.data(), pds::cbuste::CB_IMPORTO, *Dec::daTesto("-6.30"), libera);
        ASSERT_EQ(cbuste.riscrivi(c), 0);
        namespace bu = pds::buste;
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        ASSERT_TRUE(buste);
        std::string b(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        ASSERT_EQ(buste.leggiPrimo(b), 0);
        // The January payslip is made from this record, so it must really be the September one;
        // otherwise the month written below would change the wrong payslip.
        ASSERT_EQ(pds::intero(b.data(), bu::BU_MESE), 9);
        // Changing the month and then adding, not rewriting, leaves the September payslip in
        // place. Both are needed: September carries the item, January supplies the base of
        // 1,000.00 and the rate.
        pds::setIntero(b.data(), bu::BU_MESE, 1);
        pds::setData(b.data(), bu::BU_DATA, core::numeroGiorno(2022, 1, 27));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *Dec::daTesto("1000.00"));
        pds::setDec(b.data(), bu::BU_ALIQUOTA, *Dec::daTesto("9.49"));
        ASSERT_EQ(buste.aggiungi(b), 0);
    }
    const std::string selezione = radice.home() + "/ditte.sel";
    // The stream is a temporary, destroyed at the end of this statement, so the company number is
    // flushed to disk before the computation opens the file.
    std::ofstream(selezione) << "1\n";
    // The braces set the whole block to zero, so fields not written below don't hold leftover
    // bytes.
    ParametriMensilizzazione par{};
    pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
    pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2022);
    pds::setIntero(par.dati, pds::parametri::PAR_MESE, 9);
    pds::setIntero(par.dati, pds::parametri::PAR_AZIENDA, 1);
    int32_t contatore = 0;
    // The raw return value is passed through `esitoRisultato`, and 0 is required before tele_rv is
    // read: records left by a run that failed would prove nothing.
    ASSERT_EQ(esitoRisultato(fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0,
                                                      &contatore,
                                                      &kal::testing::RegistroReport::callback, 0)),
              0);
    namespace rv = pds::tele_rv_voce;
    std::vector<std::string> voci;
    // A whole monthly computation may post other codes too, so only L027 is collected.
    for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
        if (pds::testo(r.data(), rv::RVV_CODICE) == "L027")
            voci.push_back(std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + "/" +
                           std::to_string(pds::intero(r.data(), rv::RVV_ANNO_RIFERIMENTO)) + " " +
                           pds::dec(r.data(), rv::RVV_BASE_ACCUMULATA).testo(2) + " " +
                           pds::dec(r.data(), rv::RVV_IMPORTO).testo(2));
    // Comparing the whole list also checks the count: a second L027 record, for instance one for
    // September itself, would fail.
    EXPECT_EQ(voci, std::vector<std::string>{"1/2022 1000.00 6.30"});
}

}  // namespace
}  // namespace kal::filing
