// Our own companions of the deadlines that read one record of the company's archive: the
// accounts of the chart of accounts, the tenders of the financial flows and the fee-billing
// clients, through the deadline's completion of its data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "archive_objects/pagamenti_banche/banche.hpp"
#include "archive_objects/scadenze/scadenze.hpp"
#include "archive_objects/servizi/compagni_scadenze.hpp"
#include "archive_objects/servizi/servizi_esterni.hpp"
#include "platform/descriptors/uniarc01/banche.hpp"
#include "platform/descriptors/uniarc01/compagni_scadenze.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace pu = pds::uniarc01;

constexpr int32_t AZIENDA = 7;
constexpr int32_t CLIENTE = 1, FORNITORE = 2, CONTO_GENERALE = 4;
constexpr int32_t DA_PARCELLAZIONE = 8;

// Builds the archive of `t` at `percorso` holding one record, its fields given by name.
void scrivi(const std::string& percorso, const pds::Tracciato& t,
            std::initializer_list<std::pair<std::string_view, std::string>> testi,
            std::initializer_list<std::pair<std::string_view, long>> interi) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    toolbox::AISArchivio a;
    ASSERT_TRUE(a.OpenTable(percorso, 3, 1, 0));
    toolbox::AISRecord r(t);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    for (const auto& [nome, v] : testi)
        r.Campo(nome)->ImpostaValore(v);
    for (const auto& [nome, v] : interi)
        r.Campo(nome)->ImpostaIntero(v);
    ASSERT_EQ(r.Save(2), 0);
}

class CompagniScadenze : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        installaServiziEsterni();
    }
    void TearDown() override {
        impostaCreaContiPianoDeiConti({});
        impostaCreaFlussiFinanziari({});
        impostaCreaClientiParcellazione({});
        impostaCreaContiCorrentiSoggetti({});
        impostaCreaRegistrazioniPrimaNota({});
        impostaCreaCollegamentiPrimaNota({});
    }
    static void scadenza(cUniBusCNTSCA& s, int32_t tipoConto, int32_t codice) {
        s.SetDefault(true);
        s.ImpostaCodiceAzienda(AZIENDA);
        s.ImpostaFldNumero(5);
        s.ImpostaFldProgressivo(1);
        s.ImpostaFldTipoConto(tipoConto);
        s.ImpostaFldSottocontoSoggetto(codice);
    }
    testing::RadiceTemporanea radice;
};

TEST_F(CompagniScadenze, IlContoDelPianoDeiContiSiDescriveDallArchivioDellAzienda) {
    namespace p = pu::conti_piano_conti;
    const std::string percorso = "/usr/cont/00007/cntpdc";
    scrivi(percorso, p::tracciato, {{p::PDCDESCR.nome, "CASSA CONTANTI"}},
           {{p::PDCGRUPPO.nome, 60}, {p::PDCCONTO.nome, 1}, {p::PDCSOTTOCONTO.nome, 5}});
    struct Caso {
        int32_t sottoconto;
        int esito;
        const char* descrizione;
    };
    // Account 60.1.5 is in the chart, 60.1.9 is not.
    for (const Caso& c : {Caso{5, 0, "CASSA CONTANTI"}, Caso{9, 1, ""}}) {
        cUniBusCNTSCA s;
        scadenza(s, CONTO_GENERALE, c.sottoconto);
        s.ImpostaFldGruppo(60);
        s.ImpostaFldConto(1);
        int32_t completati = 0;
        EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto, &completati), c.esito);
        EXPECT_EQ(s.FldContoDescrizione(), c.descrizione);
        EXPECT_EQ(s.Error()->ErrorCount(), 0);
    }
}

TEST_F(CompagniScadenze, LaGaraDelFornitoreDaCodiceIdentificativoEProgetto) {
    namespace f = pu::flussi_finanziari;
    scrivi("/usr/cont/00007/cftff", f::tracciato,
           {{f::TFFDESCR.nome, "Manutenzione strade 2024"},
            {f::TFFCIG.nome, "Z1A2B3C4D5"},
            {f::TFFCUP.nome, "J41B24000120006"}},
           {{f::TFFTIPOCONTO.nome, FORNITORE}, {f::TFFCODICE.nome, 45}, {f::TFFAPPALTO.nome, 3}});
    cUniBusCNTSCA s;
    scadenza(s, FORNITORE, 45);
    s.ImpostaFldCodiceAppalto(3);
    int32_t completati = 0;
    EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsFlussoFinanziario, &completati), 0);
    EXPECT_EQ(s.FldFlussoFinanziarioDenominazione(), "Manutenzione strade 2024");
    EXPECT_EQ(s.FldFlussoFinanziarioCIG(), "Z1A2B3C4D5");
    EXPECT_EQ(s.FldFlussoFinanziarioCUP(), "J41B24000120006");
    // A customer with the same code has no such tender.
    cUniBusCNTSCA c;
    scadenza(c, CLIENTE, 45);
    c.ImpostaFldCodiceAppalto(3);
    EXPECT_EQ(c.DatiCompleti(cUniBusCNTSCA::dcsFlussoFinanziario, &completati), 1);
    EXPECT_EQ(c.FldFlussoFinanziarioCIG(), "");
    EXPECT_EQ(s.Error()->ErrorCount() + c.Error()->ErrorCount(), 0);
}

TEST_F(CompagniScadenze, IlClienteDellaParcellazioneSiLeggeNelloStudio) {
    namespace k = pu::clienti_parcellazione;
    scrivi("/usr/parc/00007/parcli", k::tracciato,
           {{k::PCLRAGSOC.nome, "BIANCHI"},
            {k::PCLNOME.nome, "LAURA"},
            {k::PCLINDIRIZZO.nome, "VIA DANTE 12"},
            {k::PCLCAP.nome, "20123"},
            {k::PCLCOMUNE.nome, "MILANO"},
            {k::PCLPROVINCIA.nome, "MI"},
            {k::PCLRAGGRUPPAMENTO.nome, "PRO"},
            {k::PCLPARTIVA.nome, "07952800154"},
            {k::PCLCODFIS.nome, "BNCLRA75M45F205N"}},
           {{k::PCLCODICE.nome, 123}});
    cUniBusCNTSCA s;
    scadenza(s, CLIENTE, 123);
    s.ImpostaFldProvenienza(DA_PARCELLAZIONE);
    int32_t completati = 0;
    ASSERT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto, &completati), 0);
    EXPECT_EQ(s.FldClienteRagionesociale(), "BIANCHI");
    EXPECT_EQ(s.FldClienteNome(), "LAURA");
    EXPECT_EQ(s.FldClienteIndirizzo(), "VIA DANTE 12");
    EXPECT_EQ(s.FldClienteCap(), "20123");
    EXPECT_EQ(s.FldClienteLuogo(), "MILANO");
    EXPECT_EQ(s.FldClienteProvincia(), "MI");
    EXPECT_EQ(s.FldClienteCodRaggruppamento(), "PRO");
    EXPECT_EQ(s.FldClientePiva(), "07952800154");
    EXPECT_EQ(s.FldClienteCodiceFiscale(), "BNCLRA75M45F205N");
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(CompagniScadenze, LaBancaDelClienteDalContoCorrenteEDallaTabellaBanche) {
    namespace c = pu::conti_correnti_soggetti;
    scrivi(cUniBusBANCHE().GetPathArchivio(false), pu::banche::tracciato, {}, {});
    cUniBusBANCHE b;
    ASSERT_GE(b.OpenArchivio(3, 1, 0), 0);
    b.SetDefault(true);
    b.SetKey0(4);
    b.ImpostaFldDenominazione("BANCO DI SARDEGNA");
    b.ImpostaFldCodiceABI("01015");
    b.ImpostaFldCodiceCAB("17200");
    b.ImpostaFldLuogo("SASSARI");
    b.ImpostaFldProvincia("SS");
    b.ImpostaFldCap("07100");
    ASSERT_EQ(b.Save(2), 0);
    b.CloseArchivio();
    // Day 45,000 of the day count is the mandate's signing.
    scrivi("/usr/cont/00007/cfcc", c::tracciato,
           {{c::CCCONTO.nome, "000000012345"}, {c::CCIBAN.nome, "IT60X0101517200000000012345"}},
           {{c::CCTIPOCONTO.nome, CLIENTE},
            {c::CCCODICE.nome, 42},
            {c::CCPROGRESSIVO.nome, 1},
            {c::CCCODBANCA.nome, 4},
            {c::CCDATAMANDATO.nome, 45000}});
    cUniBusCNTSCA s;
    scadenza(s, CLIENTE, 42);
    s.ImpostaFldProgressivoCCSoggetto(1);
    int32_t completati = 0;
    ASSERT_EQ(
        s.DatiCompleti(cUniBusCNTSCA::dcsBancaSoggetto | cUniBusCNTSCA::dcsIndirizzoBancaSoggetto,
                       &completati),
        0);
    EXPECT_EQ(s.FldCodiceBancaSoggetto(), 4);
    EXPECT_EQ(s.FldDescrizioneBancaSoggetto(), "BANCO DI SARDEGNA");
    EXPECT_EQ(s.FldBancaClienteAbi(), "01015");
    EXPECT_EQ(s.FldBancaClienteIban(), "IT60X0101517200000000012345");
    EXPECT_EQ(s.FldBancaClienteDataMandatoRID(), 45000);
    EXPECT_EQ(s.FldBancaClienteLuogo(), "SASSARI");
    // Account 2 of the customer does not exist.
    scadenza(s, CLIENTE, 42);
    s.ImpostaFldProgressivoCCSoggetto(2);
    EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsBancaSoggetto, &completati), 1);
    EXPECT_EQ(s.FldDescrizioneBancaSoggetto(), "");
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(CompagniScadenze, LaRegistrazioneDiPrimaNotaPerRigaOPerDocumento) {
    namespace n = pu::registrazioni_prima_nota;
    // Registration 2024/310 line 1 records invoice "A/15" of customer 42 of 1,220.00 (1,000.00
    // plus 22% VAT), protocol 87.
    scrivi("/usr/cont/00007/cntprn", n::tracciato,
           {{n::PNTIPOCF.nome, "C"}, {n::PNNUMDOC.nome, "A/15"}, {n::PNATTIVITA.nome, "01"}},
           {{n::PNANNO.nome, 2024},
            {n::PNNUMERO.nome, 310},
            {n::PNRIGA.nome, 1},
            {n::PNPROTOCOLLO.nome, 87},
            {n::PNANNODOC.nome, 2024},
            {n::PNDATADOC.nome, 45000},
            {n::PNCODCF.nome, 42},
            {n::PNFILIALE.nome, 0}});
    {
        toolbox::AISArchivio a;
        ASSERT_TRUE(a.OpenTable("/usr/cont/00007/cntprn", 3, 1, 0));
        toolbox::AISRecord r(n::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        r.Campo(n::PNANNO.nome)->ImpostaIntero(2024);
        r.Campo(n::PNNUMERO.nome)->ImpostaIntero(310);
        r.Campo(n::PNRIGA.nome)->ImpostaIntero(1);
        ASSERT_EQ(r.Reposition(true), 0);
        r.Campo(n::PNTOTDOC.nome)->ImpostaDecimale(*core::Dec::daTesto("1220"));
        ASSERT_EQ(r.Save(1), 0);
    }
    auto p = creaRegistrazioniPrimaNota();
    auto errore = std::make_shared<cError>();
    p->ImpostaError(errore);
    p->ImpostaCodiceAzienda(AZIENDA);
    ASSERT_EQ(p->ReadRegistrazione(2024, 310, 1), 0);
    EXPECT_EQ(p->FldNumeroProtocollo(), 87);
    EXPECT_EQ(p->FldTotaleDocumento(), 1220.0);
    EXPECT_TRUE(p->IsArchivioClosed());
    EXPECT_EQ(p->ReadRegistrazione(2024, 310, 2), 1);
    // By document: the first line at or after the customer's invoice.
    ASSERT_GE(p->OpenArchivio(1, 1, 5), 0);
    EXPECT_EQ(p->IndexKey(), 5);
    p->SetKey5("C", 2024, "A/15", 42, "01", 0, false);
    ASSERT_EQ(p->Requery(), 0);
    EXPECT_EQ(p->FldNumeroRegistrazione(), 310);
    EXPECT_EQ(p->FldTipoClienteFornitore(), 1);
    EXPECT_EQ(p->FldNumeroDocumento(), "A/15");
    EXPECT_EQ(p->FldDataDocumento(), 45000);
    p->CloseArchivio();
    EXPECT_EQ(errore->ErrorCount(), 0);
    EXPECT_EQ(p->Requery(), -1);
    EXPECT_EQ(errore->ErrorCount(), 1);
}

TEST_F(CompagniScadenze, IlCollegamentoDellaScadenzaAllaRigaDiPrimaNota) {
    namespace c = pu::collegamenti_prima_nota;
    namespace n = pu::registrazioni_prima_nota;
    const std::string percorso = "/usr/cont/00007/cntcol";
    scrivi(percorso, c::tracciato, {},
           {{c::COLANNO.nome, 2024},
            {c::COLNUMERO.nome, 310},
            {c::COLRIGA.nome, 1},
            {c::COLTIPOREC.nome, 9},
            {c::COLNUMCOLL.nome, 1}});
    scrivi("/usr/cont/00007/cntprn", n::tracciato, {},
           {{n::PNANNO.nome, 2024},
            {n::PNNUMERO.nome, 310},
            {n::PNRIGA.nome, 2},
            {n::PNPROTOCOLLO.nome, 87}});
    auto l = creaCollegamentiPrimaNota();
    l->ImpostaCodiceAzienda(AZIENDA);
    ASSERT_GE(l->OpenArchivio(3, 2, 0), 0);
    // Deadline 5/1 posted by registration 2024/310 line 1, then moved to line 2.
    EXPECT_EQ(l->SaveCollegamentoScadenza(2024, 310, 1, 5, 1, 45000), 0);
    EXPECT_EQ(l->SaveCollegamentoScadenza(2024, 310, 2, 5, 1, 45031), 0);
    EXPECT_EQ(l->LoadCollegamentiPrimaNota(2024, 310, 1), 0);
    ASSERT_EQ(l->NumeroItems(), 1);
    l->SelezionaItem(0);
    EXPECT_EQ(l->FldTipoRecordCollegato(), 9);
    EXPECT_EQ(l->LoadCollegamentiPrimaNota(2024, 310, 2), 0);
    ASSERT_EQ(l->NumeroItems(), 1);
    l->SelezionaItem(0);
    EXPECT_EQ(l->FldTipoRecordCollegato(), 1);
    EXPECT_EQ(l->FldNumeroCollegato(), 5);
    EXPECT_EQ(l->FldProgressivoCollegato(), 1);
    EXPECT_EQ(l->GetCollegamentoScadenza(5, 2), 1);
    l->CloseArchivio();

    // With the accounting module installed the deadline finds its registration line through the
    // link, and the line's protocol.
    std::filesystem::create_directories(radice.programmi() + "/Bin");
    std::ofstream(radice.programmi() + "/Bin/contabilita_aziende.cmp") << "x";
    cUniBusCNTSCA s;
    scadenza(s, CLIENTE, 42);
    int32_t completati = 0;
    ASSERT_EQ(s.DatiCompleti(
                  cUniBusCNTSCA::dcsRiferimentiPrimaNota | cUniBusCNTSCA::dcsRiferimentiCapostipite,
                  &completati),
              0);
    EXPECT_EQ(s.FldAnnoRegistrazionePrimaNota(), 2024);
    EXPECT_EQ(s.FldNumeroRegistrazionePrimaNota(), 310);
    EXPECT_EQ(s.FldRigoRegistrazionePrimaNota(), 2);
    EXPECT_EQ(s.FldNumeroProtocollo(), 87);
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(CompagniScadenze, UnArchivioMancanteEUnErroreDiLettura) {
    ContiPianoDeiContiAzienda p;
    auto errore = std::make_shared<cError>();
    p.ImpostaError(errore);
    p.ImpostaCodiceAzienda(AZIENDA);
    EXPECT_EQ(p.ReadConto(60, 1, 5), -1);
    ASSERT_EQ(errore->ErrorCount(), 1);
    EXPECT_EQ(errore->Voci()[0].membro, "cCntBusCNTPDC.ReadConto()");
}

}  // namespace
}  // namespace kal::archivi
