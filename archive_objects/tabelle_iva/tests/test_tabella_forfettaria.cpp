// The flat-rate table on a fixture "TabForf": fields, kinds and flags, keys and filtered loads,
// the row of a code for a year on the key whose years run latest first, the default row of an
// activity under the flat-rate scheme, the only row of an operation kind, and the entry job.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"
#include "platform/descriptors/uniarc01/tabella_forfettaria.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/shell/i_main_gest.hpp"
#include "platform/shell/registro_progid.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// Operation kinds: 8 sponsorships, 256 the flat-rate scheme of law 190/2014.
constexpr int32_t SPONSORIZZAZIONI = 8;
constexpr int32_t FORFETARIO_190_2014 = 256;

struct Riga {
    int32_t anno, codice;
    int32_t tipologia;
    int percentualeReddito;  // flat-rate income percentage, whole
};

// The rows are added to the archive, made first when it is not there.
void tabella(const testing::RadiceTemporanea& radice, std::initializer_list<Riga> righe) {
    const std::string percorso = radice.dati() + "/Cont/Base/TabForf";
    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Cont/Base"));
    const auto& t = pds::uniarc01::tabella_forfettaria::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    if (const int fd = isam::isamoo(percorso.c_str(), 'r', 'm'); fd >= 0) {
        isam::isamcl(fd);
    } else {
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
    }
    cCntBusTABFORF f;
    ASSERT_GE(f.OpenArchivio(3, 1, 0), 0);
    for (const Riga& r : righe) {
        f.SetDefault(true);
        f.SetKey0(r.anno, r.codice);
        f.ImpostaFldDescrizione("Codice " + std::to_string(r.codice));
        f.ImpostaFldTipologiaOperazione(r.tipologia);
        f.ImpostaFldPercentualeForfetizzazioneRedditi(core::Dec::daIntero(r.percentualeReddito));
        ASSERT_EQ(f.Save(2), 0);
    }
    f.CloseArchivio();
}

TEST(TabellaForfettaria, CampiTipologieEChiavi) {
    testing::RadiceTemporanea radice;
    tabella(radice, {{2020, 5, 1, 0}, {2020, 7, 2, 0}, {2021, 3, 1, 0}});
    cCntBusTABFORF f;
    EXPECT_EQ(f.GetPathArchivio(), radice.dati() + "/Cont/Base/TabForf");
    f.ImpostaCodiceAzienda(12);
    EXPECT_EQ(f.GetPathArchivio(), radice.dati() + "/Cont/Base/TabForf");
    EXPECT_EQ(f.CodiceAzienda(), 12);

    // Kinds: a value that is not one kind stores an empty code; a blank code reads as 0.
    f.SetDefault(true);
    f.ImpostaFldTipologiaOperazione(1024);
    EXPECT_EQ(f.Record()->Campo("TBFOTIPODIT")->Valore(), "B");
    EXPECT_EQ(f.DescrizioneTipologiaOperazione(),
              "Attività agricole connesse 'Oleoturistica' (L.160/2019)");
    f.ImpostaFldTipologiaOperazione(3);
    EXPECT_EQ(f.Record()->Campo("TBFOTIPODIT")->Valore(), "");
    EXPECT_EQ(f.FldTipologiaOperazione(), 0);
    EXPECT_EQ(f.DescrizioneTipologiaOperazione(), "");
    EXPECT_EQ(f.DescrizioneTipologiaOperazione(FORFETARIO_190_2014),
              "Operazioni effettuate da soggetti in regime forfetario L. 190/2014");

    // Flags: a percentage, or a fraction with both terms.
    struct CasoFlag {
        int percentuale, numeratore, denominatore;
        bool atteso;
    };
    for (const CasoFlag& c :
         {CasoFlag{0, 0, 0, false}, CasoFlag{10, 0, 0, true}, CasoFlag{0, 1, 0, false},
          CasoFlag{0, 0, 2, false}, CasoFlag{0, 1, 2, true}}) {
        f.SetDefault(true);
        f.ImpostaFldPercentualeForfetizzazioneIva(core::Dec::daIntero(c.percentuale));
        f.ImpostaFldNumeratoreIVA(c.numeratore);
        f.ImpostaFldDenominatoreIVA(c.denominatore);
        f.ImpostaFldPercentualeForfetizzazioneRedditi(core::Dec::daIntero(c.percentuale));
        f.ImpostaFldNumeratoreReddito(c.numeratore);
        f.ImpostaFldDenominatoreReddito(c.denominatore);
        EXPECT_EQ(f.FldFlagDetrazioneForfetariaIVA(), c.atteso) << c.percentuale << c.numeratore;
        EXPECT_EQ(f.FldFlagDetrazioneForfetariaReddito(), c.atteso);
    }

    // SetKey1 writes the code alone; the item key of values or of the row.
    f.SetDefault(true);
    f.SetKey0(2020, 4);
    f.ImpostaFldDescrizione("Sponsorizzazioni");
    f.SetKey1(5);
    EXPECT_EQ(f.FldAnno(), 2020);
    EXPECT_EQ(f.FldCodice(), 5);
    EXPECT_EQ(f.FldDescrizione(), "Sponsorizzazioni");
    EXPECT_EQ(f.GetItemKey(), "K|2020|5");
    EXPECT_EQ(f.GetItemKey(2021, 3), "K|2021|3");
    EXPECT_EQ(f.IsValid(0), 0);
    EXPECT_EQ(f.Messages()->Count(), 0);

    // Key 0 from (2020, 0) to (2021, 5): a row of an earlier year with a code above the bound
    // ends the load too, so (2020, 7) stops it.
    ASSERT_GE(f.OpenArchivio(1, 1, 0), 0);
    f.SetKey0(2020, 0);
    f.SetKey0(2021, 5, true);
    EXPECT_EQ(f.Load("", true, true), 0);
    std::vector<std::string> presi;
    for (const auto& i : *f.Items())
        presi.push_back(i->Key());
    EXPECT_EQ(presi, (std::vector<std::string>{"K|2020|5"}));
    f.CloseArchivio();
    EXPECT_EQ(f.Error()->ErrorCount(), 0);
}

TEST(TabellaForfettaria, CodicePerAnnoEUltimo) {
    testing::RadiceTemporanea radice;
    tabella(radice, {{2018, 3, 1, 0}, {2021, 3, 1, 0}, {2100, 9, 1, 0}, {2020, 4, 1, 0}});
    cCntBusTABFORF f;
    struct Caso {
        int32_t codice, anno;
        int esito;
        int32_t annoTrovato;
    };
    for (const Caso& c : {Caso{3, 2021, 0, 2021}, Caso{3, 2020, 0, 2018}, Caso{3, 2030, 0, 2021},
                          Caso{3, 2018, 0, 2018}, Caso{3, 2017, 1, 0}, Caso{5, 2021, 1, 0}}) {
        EXPECT_EQ(f.FindCodice(c.codice, c.anno), c.esito) << c.codice << " " << c.anno;
        if (c.esito == 0) {
            EXPECT_EQ(f.FldCodice(), c.codice);
            EXPECT_EQ(f.FldAnno(), c.annoTrovato) << c.anno;
        }
    }
    EXPECT_EQ(f.FindLastCodice(3), 0);
    EXPECT_EQ(f.FldAnno(), 2021);
    // The search starts at 2099: a code whose only row is of 2100 has none.
    EXPECT_EQ(f.FindLastCodice(9), 1);
    EXPECT_EQ(f.FindLastCodice(4), 0);
    EXPECT_EQ(f.FldAnno(), 2020);
    EXPECT_TRUE(f.IsArchivioClosed());

    // An open archive is switched to key 2 and back, and stays open.
    ASSERT_GE(f.OpenArchivio(1, 1, 1), 0);
    EXPECT_EQ(f.FindCodice(3, 2019), 0);
    EXPECT_EQ(f.FldAnno(), 2018);
    EXPECT_EQ(f.Archivio()->IndexKey(), 1);
    EXPECT_FALSE(f.IsArchivioClosed());
    f.CloseArchivio();
    EXPECT_EQ(f.Error()->ErrorCount(), 0);

    // Without the archive: -1, the open failure recorded and the member in the trace.
    cCntBusTABFORF senza;
    senza.ImpostaPathArchivio(radice.dati() + "/Cont/Base/Manca");
    EXPECT_EQ(senza.FindLastCodice(3), -1);
    ASSERT_EQ(senza.Error()->ErrorCount(), 1);
    EXPECT_EQ(senza.Error()->Voci()[0].operazione, "<OpenTable>");
    EXPECT_EQ(senza.Error()->Trace().back(), "KalArchiveObjects.cCntBusTABFORF.FindLastCodice()");
}

TEST(TabellaForfettaria, CodicePredefinitoDelRegimeForfetario) {
    testing::RadiceTemporanea radice;
    // Law 190/2014 coefficients: professional activities (69.20.11, accountants) 78 %, retail
    // trade (47.11.10) 40 %; code 20 of 2020 is of another kind with 78 %.
    tabella(radice, {{2019, 12, FORFETARIO_190_2014, 78},
                     {2020, 15, FORFETARIO_190_2014, 78},
                     {2020, 16, FORFETARIO_190_2014, 40},
                     {2020, 20, SPONSORIZZAZIONI, 78}});
    int chiamate = 0;
    impostaCoefficienteRedditivita([&](std::string& attivita, std::string& buffer) {
        ++chiamate;
        EXPECT_EQ(buffer.size(), 10u);
        const int coefficiente = attivita == "69.20.11" ? 78 : attivita == "47.11.10" ? 40 : 0;
        if (coefficiente == 0) return 0;
        core::Dec::daIntero(coefficiente).salva(buffer.data(), 7);
        return 1;
    });
    cCntBusTABFORF f;
    EXPECT_EQ(f.GetDefautltCodiceForfetizzazione("69.20.11", 8), 0);
    EXPECT_EQ(f.FldAnno(), 2020);
    EXPECT_EQ(f.FldCodice(), 15);
    EXPECT_EQ(f.GetDefautltCodiceForfetizzazione("47.11.10", 8, 2024), 0);
    EXPECT_EQ(f.FldCodice(), 16);
    // Another regime: no row qualifies after the whole scan.
    EXPECT_EQ(f.GetDefautltCodiceForfetizzazione("69.20.11", 4), 1);
    EXPECT_EQ(f.Error()->ErrorCount(), 0);
    // An activity without a coefficient: 1 without opening the archive.
    cCntBusTABFORF senza;
    senza.ImpostaPathArchivio(radice.dati() + "/Cont/Base/Manca");
    EXPECT_EQ(senza.GetDefautltCodiceForfetizzazione("99.99.99", 8), 1);
    EXPECT_EQ(senza.Error()->ErrorCount(), 0);
    EXPECT_EQ(chiamate, 4);
    // Without the routine installed the look-up fails.
    impostaCoefficienteRedditivita({});
    EXPECT_EQ(f.GetDefautltCodiceForfetizzazione("69.20.11", 8), -1);
    EXPECT_EQ(f.Error()->Voci().back().membro,
              "KalArchiveObjects.cCntBusTABFORF.GetDefautltCodiceForfetizzazione()");
}

TEST(TabellaForfettaria, UnicoCodicePerTipologia) {
    testing::RadiceTemporanea radice;
    tabella(radice, {{2015, 4, SPONSORIZZAZIONI, 0}, {2016, 1, 1, 0}});
    cCntBusTABFORF f;
    std::string trovato = "prima";
    EXPECT_EQ(f.TrovaUnicoCodicePerTipologiaOperazione(SPONSORIZZAZIONI, 2014, true, &trovato), 1);
    EXPECT_EQ(trovato, "prima");
    for (const int32_t anno : {2015, 2016, 2030}) {
        f.SetDefault(true);
        EXPECT_EQ(f.TrovaUnicoCodicePerTipologiaOperazione(SPONSORIZZAZIONI, anno, true, &trovato),
                  0)
            << anno;
        EXPECT_EQ(f.FldAnno(), 2015);
        EXPECT_EQ(f.FldCodice(), 4);
        EXPECT_EQ(trovato, f.Record()->Buffer());
    }
    // Without SyncBuffer the current row is left alone.
    f.SetDefault(true);
    EXPECT_EQ(f.TrovaUnicoCodicePerTipologiaOperazione(SPONSORIZZAZIONI, 2015, false, &trovato), 0);
    EXPECT_EQ(f.FldCodice(), 0);

    // A second row of the kind in 2019: none unique from 2019, still one up to 2018.
    tabella(radice, {{2019, 4, SPONSORIZZAZIONI, 0}});
    EXPECT_EQ(f.TrovaUnicoCodicePerTipologiaOperazione(SPONSORIZZAZIONI, 2019), 1);
    EXPECT_EQ(f.TrovaUnicoCodicePerTipologiaOperazione(SPONSORIZZAZIONI, 2018), 0);
    EXPECT_EQ(f.FldAnno(), 2015);
    EXPECT_TRUE(f.IsArchivioClosed());
    EXPECT_EQ(f.Error()->ErrorCount(), 0);
}

// The entry job of the flat-rate table: it records what it was given and answers as scripted.
struct JobForfettario : shell::IMainGest {
    static inline std::string ricevuto;
    static inline int32_t flags = 0;
    static inline bool annulla = false;
    static inline std::string risposta;
    std::string buffer;
    void Show(int32_t, const shell::ParametriShow&) override {
        ricevuto = buffer;
        if (!annulla) buffer = risposta;
    }
    bool Execute(std::string_view) override { return false; }
    shell::IMainForm* frmGestione() const override { return nullptr; }
    void setFrmGestione(shell::IMainForm*) override {}
    void setContenitore(shell::ContenitoreHost*) override {}
    std::string Buffer() const override { return buffer; }
    void setBuffer(std::string b) override { buffer = std::move(b); }
    bool Cancel() const override { return annulla; }
    int32_t Flags() const override { return flags; }
    void setFlags(int32_t f) override { flags = f; }
    bool IsActive() const override { return true; }
    bool RequireSelection() const override { return false; }
};

TEST(TabellaForfettaria, ImmissioneDalLavoro) {
    testing::RadiceTemporanea radice;
    cCntBusTABFORF f;
    // Without the job installed: an archive failure with number 0 naming the creation.
    shell::rimuoviProgId("KalLedgerSvcLib.ccontbfor");
    EXPECT_EQ(f.ImmissioneByLink(2024, 7), -1);
    ASSERT_EQ(f.Error()->ErrorCount(), 1);
    EXPECT_EQ(f.Error()->Voci()[0].operazione, "<CreateObject(\"KalLedgerSvcLib.ccontbfor\")>");
    EXPECT_EQ(f.Error()->Voci()[0].numero, 0);

    shell::registraProgId("KalLedgerSvcLib.ccontbfor",
                          [] { return std::make_unique<JobForfettario>(); });
    cCntBusTABFORF scelta;
    scelta.SetDefault(true);
    scelta.SetKey0(2024, 9);
    scelta.ImpostaFldDescrizione("Spettacoli sportivi");
    JobForfettario::risposta = scelta.Record()->Buffer();

    f.SetDefault(true);
    f.SetKey0(2023, 2);
    auto annoCodice = [&](const std::string& buffer) {
        scelta.Record()->ImpostaBuffer(buffer);
        return std::to_string(scelta.FldAnno()) + "/" + std::to_string(scelta.FldCodice());
    };
    // Started on the current row, then on code 7 of year 0.
    std::string scelto;
    JobForfettario::annulla = true;
    EXPECT_EQ(f.ImmissioneByLink(0, 0, true, &scelto), 1);
    EXPECT_EQ(annoCodice(JobForfettario::ricevuto), "2023/2");
    EXPECT_EQ(JobForfettario::flags, 31);
    EXPECT_EQ(scelto, "");
    EXPECT_EQ(f.FldCodice(), 2);
    EXPECT_EQ(f.ImmissioneByLink(0, 7), 1);
    EXPECT_EQ(annoCodice(JobForfettario::ricevuto), "0/7");

    JobForfettario::annulla = false;
    EXPECT_EQ(f.ImmissioneByLink(2024, 7, false, &scelto), 0);
    EXPECT_EQ(annoCodice(scelto), "2024/9");
    EXPECT_EQ(f.FldCodice(), 2);
    EXPECT_EQ(f.ImmissioneByLink(), 0);
    EXPECT_EQ(f.FldCodice(), 9);
    EXPECT_EQ(f.FldDescrizione(), "Spettacoli sportivi");
    shell::rimuoviProgId("KalLedgerSvcLib.ccontbfor");
}

}  // namespace
}  // namespace kal::archivi
