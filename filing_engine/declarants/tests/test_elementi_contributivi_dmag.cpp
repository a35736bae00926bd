// The agricultural elements with a contribution code: the hiring exemptions by kind and period,
// the monthly cap of the exemptions of kinds 18 and 36, and the disabled workers' incentive by
// the kind of relationship. The elements are read back from the company's "exdmag".

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/elementi_contributivi_dmag.hpp"
#include "filing_engine/declarants/elementi_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipa_deinta.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace ex = pds::exdmag;

constexpr const char* EXDMAG = "/usr/lav/0001/exdmag";

class ElementiContributiviDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice_.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        namespace mt = pds::mtele;
        pds::setTesto(lavoratore_.data(), mt::MT_POSIZIONE, "1234567890");
        pds::setTesto(lavoratore_.data(), mt::MT_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(lavoratore_.data(), mt::MT_PROGRESSIVO, 1);
    }

    // The worker hired on the date with the supplementary record's incentive window open from
    // it, and the base payslip of the month `mese`/`anno`.
    void prepara(int anno, int mese, int32_t assunzione, int tipoEsonero) {
        parametri_ = prova::parametri(anno, mese, 'M');
        pds::setTesto(supplementare_.data(), da::DA_ESONERO_PRESENTE, "S");
        pds::setData(supplementare_.data(), da::DA_DATA_ASSUNZIONE, assunzione);
        pds::setData(supplementare_.data(), da::DA_FINE_ESONERO, 0);
        pds::setIntero(supplementare_.data(), da::DA_TIPO_ESONERO, tipoEsonero);
        pds::setTesto(supplementare_.data(), da::DA_CODICE_ESONERO, "    ");
        pds::setDec(supplementare_.data(), da::DA_IMPORTO_INCENTIVO, dec("3000"));
        pds::setIntero(supplementare_.data(), da::DA_MESI_INCENTIVO, 12);
        pds::setTesto(supplementare_.data(), da::DA_INCENTIVO_DISABILE, "N");
        const std::string chiave = kal::testing::busta(anno, 5, mese, 'B', ++numero_);
        std::memcpy(busta_.data(), chiave.data(), chiave.size());
        pds::setData(busta_.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(anno, mese, 1));
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE,
                     core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese)));
        pds::setData(busta_.data(), bu::BU_DATA_CESSAZIONE, 0);
        pds::setIntero(lavoratore_.data(), pds::mtele::MT_ANNO, anno);
        pds::setIntero(lavoratore_.data(), pds::mtele::MT_MESE, mese);
        altriDati();
    }
    // The payslip paid by the day in tariff zone 2, and the other data the element writer reads.
    void altriDati() {
        pds::setTesto(busta_.data(), bu::BU_FLAG_RETRIBUZIONE, "N");
        pds::setTesto(busta_.data(), pds::busta_dmag::BA_ZONA_TARIFFARIA, "2 ");
        std::string altri(2048, '\0');
        pds::setTesto(altri.data(), pds::abuste::AB_TIPO, "D");
        prova::copiaChiaveBusta(altri, pds::abuste::AB_ANNO, busta_);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri), 0);
    }

    // The elements written, as "type/code/pay" and "/days" when there are days, in the order
    // written; the element buffer starts as a fresh element of the worker record. The elements'
    // figurative events go to their own archive.
    std::vector<std::string> elementi() {
        kal::testing::creaArchivio("exdmag", EXDMAG);
        kal::testing::creaArchivio("dmag_evf", "/usr/lav/0001/dmag_evf");
        elemento_ = modello_;
        sbPreparaElementoDmag(lavoratore_.data(), elemento_.data(), manodopera_, parametri_.data(),
                              dipendente_.data(), busta_.data());
        ContestoElementiDmag c;
        c.parametri = parametri_.data();
        c.azienda = azienda_.data();
        c.dipendente = dipendente_.data();
        c.supplementare = supplementare_.data();
        c.busta = busta_.data();
        c.causali = causali_.empty() ? nullptr : causali_.data();
        c.manodopera = manodopera_;
        c.lavoratore = lavoratore_.data();
        c.modello = modello_.data();
        c.elemento = elemento_.data();
        c.celle = celle_.data();
        sbElementiCodiceContributoDmag(c);
        std::vector<std::string> scritti;
        for (const std::string& r : prova::tutti(EXDMAG)) {
            std::string e(pds::testo(r.data(), ex::EXD_LETTERA));
            e.append("/").append(pds::testo(r.data(), ex::DMAGR_CODAGIO));
            e.append("/").append(pds::dec(r.data(), ex::DMAGR_RETRIB).testo(2));
            const Dec giorni = pds::dec(r.data(), ex::DMAGR_GIORNI);
            if (!giorni.zero()) e.append("/").append(giorni.testo(2));
            scritti.push_back(e);
        }
        return scritti;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri_;
    std::string azienda_ = std::string(2048, ' ');
    std::string dipendente_ = std::string(2048, ' ');
    std::string supplementare_ = std::string(2048, ' ');
    std::string busta_ = std::string(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::string lavoratore_ = std::string(512, ' ');
    std::string modello_ = std::string(LUNGHEZZA_ELEMENTO_DMAG, ' ');
    std::string elemento_;
    std::string causali_;
    char manodopera_ = MANODOPERA_OTD;
    std::string celle_ = std::string(17 * pds::cella_evento_dmag::tracciato.lunghezza, '\0');
    int numero_ = 0;
};

using Elementi = std::vector<std::string>;

// Kind 14 (a 2019 hiring of exemption type 7) is declared from April 2019 with the monthly
// amount, 3,000.00 over twelve months.
TEST_F(ElementiContributiviDmag, EsoneroTipo14DaAprile2019) {
    prepara(2019, 3, core::numeroGiorno(2019, 3, 1), 7);
    EXPECT_EQ(elementi(), Elementi{});
    prepara(2019, 4, core::numeroGiorno(2019, 3, 1), 7);
    EXPECT_EQ(elementi(), (Elementi{"Y/NE/250.00"}));
}

// Kind 18 (exemption type 11) carries the supplementary code with the monthly amount cut to the
// lower of the two monthly limits; a zero limit writes nothing.
TEST_F(ElementiContributiviDmag, EsoneroTipo18LimitatoAlMassimaleMensile) {
    prepara(2019, 11, core::numeroGiorno(2019, 11, 1), 11);
    pds::setTesto(supplementare_.data(), da::DA_CODICE_AGEVOLAZIONE_DMAG, "GT");
    pds::setDec(supplementare_.data(), da::DA_LIMITE_MENSILE, dec("400"), 0);
    pds::setDec(supplementare_.data(), da::DA_LIMITE_MENSILE, dec("180"), 1);
    EXPECT_EQ(elementi(), (Elementi{"Y/GT/180.00"}));
    pds::setDec(supplementare_.data(), da::DA_LIMITE_MENSILE, dec("0"), 1);
    EXPECT_EQ(elementi(), Elementi{});
}

// The disabled workers' incentive: 35 % of the contribution base for kind 2 on an open-ended
// relationship, at most the monthly cap; none on a fixed-term one.
TEST_F(ElementiContributiviDmag, IncentivoDisabiliPerTipoDiRapporto) {
    prepara(2024, 3, core::numeroGiorno(2014, 3, 1), 0);
    pds::setTesto(supplementare_.data(), da::DA_INCENTIVO_DISABILE, "S");
    pds::setIntero(supplementare_.data(), da::DA_TIPO_DISABILE, 2);
    pds::setIntero(supplementare_.data(), da::DA_ANNO_INIZIO_DISABILE, 2023);
    pds::setIntero(supplementare_.data(), da::DA_MESE_INIZIO_DISABILE, 6);
    pds::setIntero(supplementare_.data(), da::DA_ANNO_FINE_DISABILE, 2025);
    pds::setIntero(supplementare_.data(), da::DA_MESE_FINE_DISABILE, 5);
    pds::setDec(supplementare_.data(), da::DA_MASSIMALE_DISABILE, dec("500"));
    pds::setDec(busta_.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("1200"));
    pds::setTesto(busta_.data(), bu::BU_CATEGORIA, "I");
    EXPECT_EQ(elementi(), (Elementi{"Y/D2/420.00"}));
    pds::setDec(busta_.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
    EXPECT_EQ(elementi(), (Elementi{"Y/D2/500.00"}));
    pds::setTesto(busta_.data(), bu::BU_CATEGORIA, "D");
    EXPECT_EQ(elementi(), Elementi{});
}

// The payslip of May 2024 (or of the month given) stored in the company's payroll folder with
// its pay items (code, amount, quantity, dates) and, on request, its new-adjustment and S data.
class ElementiContributiviBusta : public ElementiContributiviDmag {
  protected:
    struct Voce {
        int codice;
        const char* importo;
        const char* quantita;
        int32_t dal = 0, al = 0;
    };
    void SetUp() override {
        ElementiContributiviDmag::SetUp();
        for (const char* a : {"buste", "cbuste", "sbuste", "busres30"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        definisci(20, "DEINTA");
        definisci(10543, "CONOR ");
    }
    static void definisci(int codice, const char* personalizzazione) {
        const std::string r = kal::testing::CostruttoreRecord("causa")
                                  .testo("CA_TIPO", " ")
                                  .intero("CA_CODICE", codice)
                                  .testo("CA_CLASSE", personalizzazione)
                                  .testo("CA_UNITA", "G")
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", r), 0);
    }
    void pagaBusta(int anno, int mese, const std::vector<Voce>& voci, bool compagni) {
        prepara(anno, mese, core::numeroGiorno(2019, 3, 1), 0);
        pds::setTesto(supplementare_.data(), da::DA_ESONERO_PRESENTE, "N");
        const std::string chiave = kal::testing::busta(anno, 5, mese, 'B', ++numero_);
        std::memcpy(busta_.data(), chiave.data(), chiave.size());
        altriDati();
        namespace cb = pds::cbuste;
        causali_.assign(cb::tracciato.lunghezza, '\0');
        pds::setTesto(causali_.data(), cb::CB_TIPO, "C");
        prova::copiaChiaveBusta(causali_, cb::CB_ANNO, chiave);
        for (std::size_t n = 0; n < voci.size(); ++n) {
            const int i = static_cast<int>(n);
            pds::setIntero(causali_.data(), cb::CB_CODICE, voci[n].codice, i);
            pds::setDec(causali_.data(), cb::CB_IMPORTO, dec(voci[n].importo), i);
            pds::setDec(causali_.data(), cb::CB_QUANTITA, dec(voci[n].quantita), i);
            pds::setData(causali_.data(), cb::CB_DATA_INIZIO, voci[n].dal, i);
            pds::setData(causali_.data(), cb::CB_DATA_FINE, voci[n].al, i);
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali_), 0);
        if (!compagni) return;
        for (auto [archivio, tipo, anno, lunghezza, lettera] :
             {std::tuple{"abuste", pds::abuste::AB_TIPO, pds::abuste::AB_ANNO, 2048, "E"},
              std::tuple{"sbuste", pds::sbuste::SB_TIPO, pds::sbuste::SB_ANNO, 4096, "S"}}) {
            std::string r(static_cast<std::size_t>(lunghezza), '\0');
            pds::setTesto(r.data(), tipo, lettera);
            prova::copiaChiaveBusta(r, anno, chiave);
            ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, r),
                      0);
        }
    }
};

// The integrative deductions: with a DEINTA item and the supplementary master's mark at 1622,
// each pair of amounts with either one set gives its code V3 to V8 with the pair's sum.
TEST_F(ElementiContributiviBusta, DetrazioniIntegrativeV3V8) {
    namespace dd = pds::dipa_deinta;
    auto importi = [&](char marca) {
        pds::setTesto(supplementare_.data(), da::DA_RIDUZIONE_CONTRIBUTI, std::string(1, marca));
        const char* primi[] = {"40", "0", "0", "12.50", "0", "0"};
        const char* secondi[] = {"20", "0", "0", "0", "0", "7.25"};
        for (int k = 0; k < 6; ++k) {
            if (k < 2)
                pds::setDec(supplementare_.data(), dd::DD_PRIMO_V3_V4, dec(primi[k]), k);
            else
                pds::setDec(supplementare_.data(), dd::DD_PRIMO_V5_V8, dec(primi[k]), k - 2);
            pds::setDec(supplementare_.data(), dd::DD_SECONDO, dec(secondi[k]), k);
        }
    };
    pagaBusta(2024, 5, {{20, "80", "0"}}, false);
    importi('S');
    EXPECT_EQ(elementi(), (Elementi{"Y/V3/60.00", "Y/V6/12.50", "Y/V8/7.25"}));
    importi('N');
    EXPECT_EQ(elementi(), Elementi{}) << "without the mark";
    pagaBusta(2024, 5, {{10543, "80", "1"}}, false);
    importi('S');
    EXPECT_EQ(elementi(), Elementi{}) << "without a DEINTA item";
}

// The parental leave of an OTI worker after March 2023: an element "B" with the item's amount
// and days, the child's code at 87 and the leave's dates in the event cell 5.
TEST_F(ElementiContributiviBusta, CongedoParentaleOti) {
    struct Caso {
        int anno, mese;
        char manodopera;
        bool compagni;
        Elementi attesi;
    } casi[] = {
        {2023, 4, MANODOPERA_OTI, true, {"B/A1/250.00/4.00"}},
        {2023, 3, MANODOPERA_OTI, true, {}},
        {2024, 5, MANODOPERA_OTD, true, {}},
        {2024, 5, MANODOPERA_OTI, false, {}},
    };
    for (const Caso& k : casi) {
        const int32_t dal = core::numeroGiorno(k.anno, k.mese, 3);
        const int32_t al = core::numeroGiorno(k.anno, k.mese, 6);
        pagaBusta(k.anno, k.mese, {{10543, "250", "4", dal, al}}, k.compagni);
        manodopera_ = k.manodopera;
        celle_.assign(celle_.size(), '\0');
        EXPECT_EQ(elementi(), k.attesi) << k.anno << "/" << k.mese << " " << k.manodopera;
        if (k.attesi.empty()) continue;
        const char* cella = celle_.data() + 5 * pds::cella_evento_dmag::tracciato.lunghezza;
        EXPECT_EQ(pds::data(cella, pds::cella_evento_dmag::CE_DATA_DAL), dal);
        EXPECT_EQ(pds::data(cella, pds::cella_evento_dmag::CE_DATA_AL), al);
    }
}

}  // namespace
}  // namespace kal::filing
