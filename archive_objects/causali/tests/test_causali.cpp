// The accounting causals' record: the stored forms of the flags and coded fields, the shared code
// "9" of the movement types, the descriptions, and a causal saved and read back by code.

#include <gtest/gtest.h>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/tests/archivio_causali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

std::string memorizzato(cUniBusCAUSAB& c, const char* campo) {
    return c.Record()->Campo(campo)->Valore();
}

TEST(Causali, NuovaCausaleEArchivio) {
    cUniBusCAUSAB c;
    EXPECT_EQ(c.FldTipoRegistroIVA(), 0);
    EXPECT_EQ(c.FldTipoMovimento(), 0);
    EXPECT_FALSE(c.FldCausaleBlindata());
    EXPECT_EQ(cUniBusCAUSAB::FirstCodiceUtente(), 1000);
    EXPECT_EQ(c.GetNomeArchivio(), "CausaB");
    // The class has no checks of its own before an operation.
    EXPECT_EQ(c.IsValid(3), 0);
    EXPECT_EQ(c.Messages()->Count(), 0);
    c.ImpostaGestioneBlindata(false);
    EXPECT_EQ(c.GetNomeArchivio(), "Causa");
}

TEST(Causali, FormeDeiFlag) {
    cUniBusCAUSAB c;
    // Bank collection and unpaid: true "S", false an empty text, never "N".
    c.ImpostaFldAppoggioInBanca(true);
    EXPECT_EQ(memorizzato(c, "CAAPPBANCA"), "S");
    c.ImpostaFldAppoggioInBanca(false);
    EXPECT_EQ(memorizzato(c, "CAAPPBANCA"), "");
    c.Record()->Campo("CAAPPBANCA")->ImpostaValore("N");
    EXPECT_FALSE(c.FldAppoggioInBanca());
    // Locked: "B" or one blank.
    c.ImpostaFldCausaleBlindata(true);
    EXPECT_EQ(memorizzato(c, "CABLINDATA"), "B");
    EXPECT_TRUE(c.FldCausaleBlindata());
    c.ImpostaFldCausaleBlindata(false);
    EXPECT_EQ(memorizzato(c, "CABLINDATA").find_first_not_of(' '), std::string::npos);
    EXPECT_FALSE(c.FldCausaleBlindata());
    // Customised and the links' flags: "X" or empty; the others "S" or "N".
    c.ImpostaFldPersonalizzata(true);
    EXPECT_EQ(memorizzato(c, "CAFLAGPERSONAL"), "X");
    c.ImpostaFldFlagCausaleMagazzino(false);
    EXPECT_EQ(memorizzato(c, "CAFLAGMOVMAG"), "");
    c.ImpostaFldSplitPayment(false);
    EXPECT_EQ(memorizzato(c, "CASPLITPAY"), "N");
    c.ImpostaFldFatturaIVAPerCassa(true);
    EXPECT_EQ(memorizzato(c, "CAFTCASSA"), "S");
    // Any other content reads false.
    c.Record()->Campo("CAFTCASSA")->ImpostaValore("X");
    EXPECT_FALSE(c.FldFatturaIVAPerCassa());
}

TEST(Causali, CampiCodificati) {
    cUniBusCAUSAB c;
    // "9" is the chained accounting operation on the accounting-operation register, else the
    // document neither collected nor paid; both store "9".
    c.Record()->Campo("CATREG")->ImpostaValore("9");
    c.Record()->Campo("CATREGIV")->ImpostaValore("9");
    EXPECT_EQ(c.FldTipoMovimento(), 64);
    c.Record()->Campo("CATREGIV")->ImpostaValore("1");
    EXPECT_EQ(c.FldTipoMovimento(), 512);
    for (int32_t v : {64, 512}) {
        c.ImpostaFldTipoMovimento(v);
        EXPECT_EQ(memorizzato(c, "CATREG"), "9");
    }
    c.ImpostaFldTipoRegistroCorrispettivi(64);
    EXPECT_EQ(memorizzato(c, "CATREGCO"), "6");
    EXPECT_EQ(c.FldTipoRegistroCorrispettivi(), 64);
    c.ImpostaFldPagamentoGestioneScadenze(16);
    EXPECT_EQ(memorizzato(c, "CASCAPAG"), "IA");
    EXPECT_EQ(c.FldPagamentoGestioneScadenze(), 16);
    // There are no movement codes "3" and "8".
    for (const char* codice : {"3", "8"}) {
        c.Record()->Campo("CATREG")->ImpostaValore(codice);
        EXPECT_EQ(c.FldTipoMovimento(), 0) << codice;
    }
    // 3 is no VAT register: nothing stored, 0 read.
    c.ImpostaFldTipoRegistroIVA(3);
    EXPECT_EQ(memorizzato(c, "CATREGIV"), "");
    EXPECT_EQ(c.FldTipoRegistroIVA(), 0);
}

TEST(Causali, Descrizioni) {
    cUniBusCAUSAB c;
    c.ImpostaFldTipoRegistroIVA(16);
    c.ImpostaFldTipoMovimento(2);
    // Value 0 describes the record's own, whatever register is passed.
    EXPECT_EQ(c.FldTipoMovimentoDescrizione(0, 64), "Documento IVA pagato");
    EXPECT_EQ(c.FldTipoMovimentoDescrizione(16, 0, true, true), "REG. CRON.\\GEST.PARTITE");
    EXPECT_EQ(c.FldTipoRegistroIVADescrizione(), "Acquisti");
    // Without an abbreviated form the full text serves.
    EXPECT_EQ(c.FldTipoRegistroIVADescrizione(16, true), "Acquisti");
    EXPECT_EQ(c.FldTipoRegistroIVADescrizione(32, true), "Acq.Detraz.");
    EXPECT_EQ(c.FldTipoRegistroCorrispettiviDescrizione(512, true), "BEU - Reg.Forf.");
    EXPECT_EQ(c.FldPagamentoGestioneScadenzeDescrizione(128), "Rinnovo scadenze passive");
    EXPECT_EQ(c.FldTipoRegistroIVADescrizione(3), "");
    EXPECT_EQ(cUniBusCAUSAB::GetEnumTipoRegistroCorrispettiviCauFromValue("9"), 512);
    EXPECT_EQ(cUniBusCAUSAB::GetValueTipoRegistroIvaCauFromEnum(8), "6");
    EXPECT_EQ(cUniBusCAUSAB::GetValueTipoMovimentoCauFromEnum(256), "P");
}

TEST(Causali, EtichetteDeiRegimi) {
    cUniBusCAUSAB c;
    EXPECT_EQ(c.GetDescrizioneIVAPerCassa(), "");
    // The first true flag in the regime's order names it.
    c.ImpostaFldIVAPerCassaEsibilePerDecorrenza12Mesi(true);
    c.ImpostaFldIncassoPagamentoIVAPerCassa(true);
    EXPECT_EQ(c.GetDescrizioneIVAPerCassa(), "Incasso/Pagamento");
    EXPECT_EQ(c.GetDescrizioneIVAPerCassa(true, true), "INC./PAG.");
    c.ImpostaFldPagamentoFatturaSospesaSplitPayment(true);
    EXPECT_EQ(c.GetDescrizioneSplitPayment(true), "Pag.Ft.sosp.");
    c.ImpostaFldFatturaSospesaSplitPayment(true);
    EXPECT_EQ(c.GetDescrizioneSplitPayment(), "Fattura sospesa");
    c.ImpostaFldFatturaInSospeso(true);
    EXPECT_EQ(c.GetDescrizioneIVASospeso(true), "Fatt.");
}

std::string archivioCausali(testing::RadiceTemporanea& radice) {
    return prova::creaArchivioCausali(radice.dati());
}

using prova::salvaCausale;

TEST(Causali, ProssimoCodiceUtente) {
    testing::RadiceTemporanea radice;
    cUniBusCAUSAB c;
    c.ImpostaPathArchivio(archivioCausali(radice));
    // Empty archive, then only system causals: the first user code.
    EXPECT_EQ(c.GetNextCodiceUtente(), 1000);
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    salvaCausale(c, 1, "FATTURA DI VENDITA");
    salvaCausale(c, 11, "FATTURA DI ACQUISTO");
    EXPECT_EQ(c.GetNextCodiceUtente(), 1000);
    // Gaps are not reused: one above the highest.
    salvaCausale(c, 1000, "GIROCONTO");
    salvaCausale(c, 1005, "STORNO");
    EXPECT_EQ(c.GetNextCodiceUtente(), 1006);
    salvaCausale(c, 9999, "ULTIMA");
    EXPECT_EQ(c.GetNextCodiceUtente(), -2);
    EXPECT_EQ(c.FldCodice(), 9999);
    EXPECT_EQ(c.ReadCausale(1005), 0);
    EXPECT_EQ(c.GetItemKey(), "K|1005");
    EXPECT_EQ(c.GetItemKey(7), "K|7");
    EXPECT_EQ(c.FldDescrizione(), "STORNO");
    EXPECT_EQ(c.ReadCausale(1003), 1);
    c.CloseArchivio();
    // A closed archive is opened for the read and closed again.
    EXPECT_EQ(c.ReadCausale(11), 0);
    EXPECT_EQ(c.FldDescrizione(), "FATTURA DI ACQUISTO");
    EXPECT_TRUE(c.IsArchivioClosed());
}

TEST(Causali, NuovoCodiceEFiltroDelRegistro) {
    testing::RadiceTemporanea radice;
    cUniBusCAUSAB c;
    c.ImpostaPathArchivio(archivioCausali(radice));
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    EXPECT_EQ(c.NewCode(), 1000);
    salvaCausale(c, 512, "INCASSO");
    EXPECT_EQ(c.NewCode(), 1000);
    salvaCausale(c, 1234, "PAGAMENTO");
    EXPECT_EQ(c.NewCode(), 1235);
    salvaCausale(c, 9999, "ULTIMA");
    EXPECT_EQ(c.NewCode(), 0);
    // Key 2 bounded at register "5", code 2000: register "2" with code 2500 is past the bound.
    c.SetDefault(true);
    c.Record()->Campo("CATREGIV")->ImpostaValore("2");
    c.ImpostaFldCodice(2500);
    EXPECT_EQ(c.FilterKey2("5", 2000), -1);
    EXPECT_EQ(c.FilterKey2("5", 3000), 0);
    EXPECT_EQ(c.FilterKey0(2499), -1);
    c.CloseArchivio();
    // A load on key 2 from register "1" (sales) bounded at register "5", code 9999, takes the
    // sales causal and stops at the purchase one (register "7"), past the bound; the causals
    // without a register sort before the start.
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    salvaCausale(c, 1001, "VENDITA");
    c.ImpostaFldTipoRegistroIVA(1);
    ASSERT_EQ(c.Save(3), 0);
    salvaCausale(c, 1002, "ACQUISTO");
    c.ImpostaFldTipoRegistroIVA(16);
    ASSERT_EQ(c.Save(3), 0);
    c.CloseArchivio();
    ASSERT_GE(c.OpenArchivio(1, 1, 2), 0);
    c.SetKey2("1", 0);
    c.SetKey2("5", 9999, true);
    EXPECT_EQ(c.Load("", true, true), 0);
    std::vector<std::string> presi;
    for (const auto& i : *c.Items())
        presi.push_back(i->Key());
    EXPECT_EQ(presi, (std::vector<std::string>{"K|1001"}));
    c.CloseArchivio();
}

TEST(Causali, SalvataELettaPerCodice) {
    testing::RadiceTemporanea radice;
    cUniBusCAUSAB c;
    c.ImpostaPathArchivio(archivioCausali(radice));
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    // Turning the loops' optimisation off leaves the causal archive as it was.
    c.ImpostaOttimizzaCicli(false);
    EXPECT_FALSE(c.IsArchivioClosed());
    c.SetDefault(true);
    c.ImpostaFldCodice(1001);
    c.ImpostaFldDescrizione("FATTURA DI ACQUISTO");
    c.ImpostaFldTipoRegistroIVA(16);
    c.ImpostaFldTipoMovimento(2);
    c.ImpostaFldCausaleMagazzino(12);
    c.ImpostaFldSplitPayment(true);
    ASSERT_EQ(c.Save(2), 0);
    c.SetDefault(true);
    c.ImpostaFldCodice(1001);
    ASSERT_EQ(c.Read(), 0);
    EXPECT_EQ(c.FldDescrizione(), "FATTURA DI ACQUISTO");
    EXPECT_EQ(c.FldTipoRegistroIVA(), 16);
    EXPECT_EQ(c.FldTipoMovimento(), 2);
    EXPECT_EQ(c.FldCausaleMagazzino(), 12);
    EXPECT_TRUE(c.FldSplitPayment());
    EXPECT_FALSE(c.FldFatturaInSospeso());
    c.CloseArchivio();
}

TEST(Causali, InserimentoOrdinatoNegliItem) {
    cUniBusCAUSAB c;
    c.SetDefault(true);
    const auto codiciDegliItem = [&c] {
        std::vector<std::string> chiavi;
        for (const auto& item : *c.Items()) chiavi.push_back(item->Key());
        return chiavi;
    };
    for (int32_t codice : {1000, 1005, 1010}) {
        c.ImpostaFldCodice(codice);
        ASSERT_NE(c.InsertSort(codice, c.Record()->Buffer()), nullptr);
    }
    c.ImpostaFldCodice(1007);
    c.ImpostaFldDescrizione("NUOVA");
    const std::string buffer = c.Record()->Buffer();
    c.SetDefault(true);
    const auto nuovo = c.InsertSort(1007, buffer);
    ASSERT_NE(nuovo, nullptr);
    EXPECT_EQ(nuovo->Buffer(), buffer);
    EXPECT_EQ(c.FldDescrizione(), "NUOVA");  // the buffer is the record's too
    ASSERT_NE(c.InsertSort(1020, buffer), nullptr);
    EXPECT_EQ(codiciDegliItem(),
              (std::vector<std::string>{"K|1000", "K|1005", "K|1007", "K|1010", "K|1020"}));
    // A code already among the items would stand under the same key twice: refused, reported.
    EXPECT_EQ(c.InsertSort(1005, buffer), nullptr);
    EXPECT_EQ(c.Items()->Count(), 5);
    EXPECT_EQ(c.Error()->ErrorCount(), 1);
}

}  // namespace
}  // namespace kal::archivi
