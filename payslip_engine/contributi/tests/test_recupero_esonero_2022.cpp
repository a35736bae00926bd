// The September/October 2022 recovery of the 2022 exemption: each first-half payslip of the
// person pays the difference between its contribution at the rate due from July 2022 and at the
// rate it carried, as a positive amount on the item of the pair of rates; once over the two
// months.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/inps_altri_rapporti.hpp"
#include "payslip_engine/contributi/recupero_esonero_2022.hpp"
#include "payslip_engine/testata/fasce_settore.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/qualifiche_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace is = pds::idsett;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int IMPIEGATO = 5;
constexpr int APPRENDISTA = 6;

class RecuperoEsonero2022 : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"idsett", "tabqu"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::vector<pds::Record> definizioni;
        for (int codice : {10500, 10501, 10502, 10503, 10504, 10505, 10506, 10507})
            definizioni.push_back(prova::definizione(codice, "ESO22S", '-', 'M'));
        prova::scriviDefinizioni(definizioni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu",
                                          testing::qualifica(IMPIEGATO, "I1", "IM")),
                  0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu",
                                          testing::qualifica(APPRENDISTA, "A1", "AP")),
                  0);
        // Sector 40, band 2, from 1 July 2022: the employee's rate due 0.09.
        std::string el(LUNGHEZZA_RECORD_IDSETT, '\0');
        pds::setLettera(el, is::IS_TIPO, 'D');
        pds::setIntero(el, is::IS_SETTORE, 40);
        pds::setIntero(el, is::IS_FASCIA, 2);
        pds::setIntero(el, is::IS_ELEMENTO, 1);
        pds::setData(el.data(), is::IS_DECORRENZA, core::numeroGiorno(2022, 7, 1));
        pds::setDec(el.data(), is::IS_ALIQUOTA_CIGS_DIPENDENTE, dec("0.09"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/idsett", el), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setLettera(a, di::DIP_TIPO, 'A');
        pds::setIntero(a, di::DIP_ANNO, 2022);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a, di::DIP_CODICE_LAVORATORE, "VRDLGU75B12F205B");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a, 2048)), 0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        mese(9);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void mese(int m) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2022);
        pds::setIntero(b, bu::BU_MESE, m);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2022, m, 1));
    }
    // A first-half payslip of 2022: its INPS base, employee rate 9.49 % (9.19 + 0.30 of the
    // wage-supplement fund) and the sector of its new-adjustment data.
    void busta(int m, const char* imponibile, int settore, int fascia, std::vector<int> codici = {},
               int azienda = 1, int dipendente = DIPENDENTE, int qualifica = IMPIEGATO) {
        const std::string cartella = azienda == 1 ? "/usr/pag/0001/" : "/usr/pag/0002/";
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2022);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, m);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_QUALIFICA, qualifica);
        pds::setData(b.dati(), bu::BU_DATA, core::numeroGiorno(2022, m, 1));
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(imponibile));
        pds::setDec(b.dati(), bu::BU_ALIQUOTA, dec("9.49"));
        ASSERT_EQ(testing::aggiungiRecord(cartella + "buste", b.immagine()), 0);
        std::vector<char> e(2 * DIMENSIONE_RECORD, '\0');
        pds::setIntero(e.data(), ab::AB_NC_SETTORE, settore);
        pds::setIntero(e.data(), ab::AB_NC_FASCIA, fascia);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.dati(), e.data(),
                                                                               3, azienda, 0),
                  0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2022);
        c.setIntero(cb::CB_DIPENDENTE, dipendente);
        c.setIntero(cb::CB_MESE, m);
        c.setTesto(cb::CB_GENERE, "B");
        int k = 0;
        for (int codice : codici) {
            c.setIntero(cb::CB_CODICE, codice, k);
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec("-2.10"), k++);
        }
        ASSERT_EQ(testing::aggiungiRecord(cartella + "cbuste", c.immagine()), 0);
    }
    std::string voce(int codice) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            if (codiceRiga(ctx_.get(), n) == codice)
                return pds::dec(riga(ctx_.get(), n), rcb::RCB_IMPORTO).testo(2);
        return "";
    }
    int esegui() {
        return sbRecuperoEsonero2022(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                     ctx_.busta(), ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// January, sector 40 band 2: due 0.09 against 0.30 paid on 1,000.00: |0.90 - 3.00| = 2.10 on
// item 10500. February, no sector: the qualification has no rate due, 0 against 0.30 on
// 1,000.00 = 3.00 on item 10501. July is not walked.
TEST_F(RecuperoEsonero2022, DifferenzeDelPrimoSemestre) {
    busta(1, "1000", 40, 2);
    busta(2, "1000", 0, 0);
    busta(7, "1000", 40, 2);
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(voce(10500), "-2.10");
    EXPECT_EQ(voce(10501), "-3.00");
}

// October after a September payslip that carried item 10500: nothing again; August: never.
TEST_F(RecuperoEsonero2022, UnaVoltaSuiDueMesi) {
    busta(1, "1000", 40, 2);
    busta(9, "2150", 40, 2, {10500});
    mese(10);
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(voce(10500), "");
    mese(8);
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(voce(10500), "");
}

// A worker whose contributions his other companies keep (position 2 in company 0001): his
// September payslip recovers on company 0002's January payslip of his, employee 7 there, of
// 1,500.00 in sector 40 band 2: due 0.09 against 0.30 paid, |1.35 - 4.50| = 3.15 on item 10500;
// company 0001's own January payslip of 1,000.00 is the ordinary recovery's, not this one's. A
// company of the installation without employees is passed over; the listed-qualification
// variant has no requirement code for him and sets nothing.
TEST_F(RecuperoEsonero2022, Posizione2DalleBusteDelleAltreAziende) {
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    for (int codice : {1, 2, 3}) {
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    }
    for (const char* a : {"buste", "abuste", "cbuste", "dip"})
        testing::creaArchivio(a, std::string("/usr/pag/0002/") + a);
    std::string altro(ctx_->anagraficaDipendente, 2048);
    pds::setIntero(altro.data(), di::DIP_NUMERO, 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/dip", altro), 0);
    busta(1, "1000", 40, 2);
    busta(1, "1500", 40, 2, {}, 2, 7);
    prova::riga(ctx_.get(), 0, 'C', 10501);
    char* b = ctx_.busta();
    const auto passo = [&](bool bis) {
        return bis ? sbCalcoloPosizione2AltreAziendeB(
                         ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente, b,
                         ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio)
                   : sbCalcoloPosizione2AltreAziendeA(
                         ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente, b,
                         ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio);
    };
    EXPECT_EQ(passo(false), 0);
    EXPECT_EQ(passo(true), 0);
    EXPECT_EQ(voce(10500), "-3.15");
    EXPECT_EQ(voce(10501), "");
    for (int codice : {10504, 10505, 10506, 10507})
        EXPECT_EQ(voce(codice), "") << codice;
    // Outside September and October 2022 the rows only go.
    mese(8);
    EXPECT_EQ(passo(false), 0);
    EXPECT_EQ(voce(10500), "");
}

// The listed-qualification variant for the same worker: an apprentice there in February (2,000.00,
// no sector), with the occupational-requirement code 2 here (rate 0.30): due 0.30 against the
// qualification's own 0 on 2,000.00 = 6.00 on item 10507; his clerk's January payslip there is
// the other pass's.
TEST_F(RecuperoEsonero2022, Posizione2ApprendistaDelleAltreAziende) {
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    for (int codice : {1, 2}) {
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    }
    for (const char* a : {"buste", "abuste", "cbuste", "dip"})
        testing::creaArchivio(a, std::string("/usr/pag/0002/") + a);
    std::string altro(ctx_->anagraficaDipendente, 2048);
    pds::setIntero(altro.data(), di::DIP_NUMERO, 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/dip", altro), 0);
    pds::Record c(pds::dipc::tracciato);
    c.setTesto(pds::dipc::DC_TIPO, "A");
    c.setIntero(pds::dipc::DC_NUMERO, DIPENDENTE);
    c.setIntero(pds::dipc::DC_ANNO, 2022);
    c.setIntero(pds::dipc::DC_CLASSE, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    busta(1, "1500", 40, 2, {}, 2, 7);
    busta(2, "2000", 0, 0, {}, 2, 7, APPRENDISTA);
    EXPECT_EQ(sbCalcoloPosizione2AltreAziendeB(ctx_.get(), ctx_->recordDitta,
                                               ctx_->anagraficaDipendente, ctx_.busta(),
                                               ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio),
              0);
    EXPECT_EQ(voce(10507), "-6.00");
    for (int codice : {10500, 10504, 10505, 10506})
        EXPECT_EQ(voce(codice), "") << codice;
}

TEST(CausaleRecuperoEsonero, CoppieDiAliquote) {
    struct Caso {
        const char *a, *b;
        int causale, campo, bis;
    } casi[] = {{"0.09", "0.30", 10500, 377, 10504},
                {"0", "0.30", 10501, 378, 10505},
                {"0.09", "0", 10502, 379, 10506},
                {"0.30", "0", 10503, 380, 10507},
                {"0.30", "0.30", 0, 0, 0}};
    for (const Caso& c : casi) {
        char a[7], b[7];
        dec(c.a).salva(a, 7);
        dec(c.b).salva(b, 7);
        int causale = 0, campo = 0, bis = 0;
        EXPECT_EQ(fnCausaleRecuperoEsonero(a, b, &causale, &campo), c.causale != 0 ? 1 : 0);
        fnCausaleRecuperoEsoneroBis(a, b, &bis, nullptr);
        EXPECT_EQ(causale, c.causale) << c.a << " " << c.b;
        EXPECT_EQ(campo, c.campo);
        EXPECT_EQ(bis, c.bis);
    }
}

}  // namespace
}  // namespace kal::payslip
