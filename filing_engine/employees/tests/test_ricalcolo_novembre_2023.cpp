// November 2023: an entertainment worker of group 2 with a supplementary F code gets, for each of
// his July to October payslips whose INPS rate is below November's, the rise of his rate on that
// payslip's base declared as an item of his code. The whole month is computed over a generated
// company.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace vo = pds::tele_rv_voce;
using core::Dec;

// The worker's supplementary F code of the recalculation.
const char* const CODICE_F = "M955";

struct Voce {
    int mese;
    std::string base;
    std::string importo;
    bool operator==(const Voce&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Voce& v) {
    return o << v.mese << ": " << v.base << " -> " << v.importo;
}

class RicalcoloNovembre2023 : public ::testing::Test {
  protected:
    // One clerk paid in November 2023 at 10.19 % (9.19 % and the 1 % of the pay above the first
    // pension band); his earlier payslips bore 9.19 %, October's already 10.19 %.
    void SetUp() override {
        generatore::Azienda a = generatore::aziendaGenerata(1, 0);
        a.anno = 2023;
        for (auto& d : a.dipendenti)
            d.meseBusta = 11;
        ASSERT_EQ(generatore::creaAzienda(a), 0);
        codice_ = generatore::codiceFiscaleLavoratore(1);
        // The F code is a debit code of the DM10 tables, so that the reconciliation takes it.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10",
                                               kal::testing::CostruttoreRecord("codm10")
                                                   .testo("CDM_CODICE", CODICE_F)
                                                   .testo("CDM_TIPO", "D")
                                                   .testo("CDM_FLAG_IMPORTO", "X")
                                                   .intero("CDM_SEZIONE", 9)
                                                   .dati()),
                  0);
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        ASSERT_TRUE(buste);
        std::string novembre(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        ASSERT_EQ(buste.leggiPrimo(novembre), 0);
        ASSERT_EQ(pds::intero(novembre.data(), bu::BU_MESE), 11);
        pds::setDec(novembre.data(), bu::BU_ALIQUOTA, *Dec::daTesto("10.19"));
        pds::setDec(novembre.data(), bu::BU_ALIQUOTA_SECONDA, *Dec::daTesto("1.00"));
        ASSERT_EQ(buste.riscrivi(novembre), 0);
        const struct {
            int mese;
            const char* imponibile;
            const char* aliquota;
        } precedenti[] = {{7, "2000", "9.19"},
                          {8, "2100", "9.19"},
                          {9, "1950.50", "9.19"},
                          {10, "2000", "10.19"}};
        for (const auto& p : precedenti) {
            std::string b = novembre;
            pds::setIntero(b.data(), bu::BU_MESE, p.mese);
            pds::setData(b.data(), bu::BU_DATA, core::numeroGiorno(2023, p.mese, 27));
            pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *Dec::daTesto(p.imponibile));
            pds::setDec(b.data(), bu::BU_ALIQUOTA, *Dec::daTesto(p.aliquota));
            pds::setDec(b.data(), bu::BU_ALIQUOTA_SECONDA, *Dec::daTesto("0.50"));
            ASSERT_EQ(buste.aggiungi(b), 0);
        }
    }

    // The employee master an entertainment worker of group 2, with `codiceF` in his F data.
    void lavoratoreSpettacolo(const char* codiceF) {
        isam::ArchivioAperto dip("/usr/pag/0001/dip", 'u', 'm');
        ASSERT_TRUE(dip);
        std::string r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        ASSERT_EQ(dip.leggiPrimo(r), 0);
        pds::setTesto(r.data(), pds::dip::DIP_SPETTACOLO, "S");
        pds::setTesto(r.data(), pds::dip::DIP_GRUPPO_LAVORATORE, "2");
        ASSERT_EQ(dip.riscrivi(r), 0);
        if (!std::filesystem::exists(radice_.cartellaDati("/usr/pag/0001") + "/dipf.dat"))
            kal::testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf",
                                               kal::testing::CostruttoreRecord("dipf")
                                                   .testo("DF_TIPO", "A")
                                                   .intero("DF_NUMERO", 1)
                                                   .intero("DF_ANNO", 2023)
                                                   .testo("DF_CODICE", codiceF)
                                                   .dati()),
                  0);
    }

    // The November run, then the worker's items of the F code.
    std::vector<Voce> vociDelMese() {
        const std::string selezione = radice_.home() + "/ditte.sel";
        std::ofstream(selezione) << "1\n";
        ParametriMensilizzazione par{};
        pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
        pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2023);
        pds::setIntero(par.dati, pds::parametri::PAR_MESE, 11);
        pds::setIntero(par.dati, pds::parametri::PAR_AZIENDA, 1);
        int32_t contatore = 0;
        EXPECT_EQ(esitoRisultato(
                      fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                               &kal::testing::RegistroReport::callback, 0)),
                  0);
        std::vector<Voce> voci;
        isam::ArchivioAperto rv("/usr/lav/0001/tele_rv", 'r', 'm');
        EXPECT_TRUE(rv);
        if (!rv) return voci;
        std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()));
        for (int rc = rv.leggiPrimo(r); rc == 0; rc = rv.leggiSuccessivo(r)) {
            if (pds::testo(r.data(), vo::RVV_TIPO) != "KC" ||
                pds::testo(r.data(), vo::RVV_CODICE) != CODICE_F)
                continue;
            EXPECT_EQ(pds::testo(r.data(), vo::RVV_LAVORATORE), codice_);
            EXPECT_EQ(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO), 2023);
            voci.push_back({pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO),
                            pds::dec(r.data(), vo::RVV_IMPORTO_1).testo(2),
                            pds::dec(r.data(), vo::RVV_IMPORTO).testo(2)});
        }
        return voci;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::RegistroReport registro_;
    std::string codice_;
};

// The 1 % rise on each earlier base: 2,000.00 -> 20.00, 2,100.00 -> 21.00, 1,950.50 -> 19.505,
// rounded to 19.51; October already bore November's rate and gives nothing.
TEST_F(RicalcoloNovembre2023, AumentoDellAliquotaSuiMesiDaLuglioAOttobre) {
    lavoratoreSpettacolo(CODICE_F);
    const std::vector<Voce> attese = {
        {7, "2000.00", "20.00"}, {8, "2100.00", "21.00"}, {9, "1950.50", "19.51"}};
    EXPECT_EQ(vociDelMese(), attese);
    // The reconciliation: 20.00 + 21.00 + 19.51 = 60.51, and the second rates' rise of 0.50 %:
    // 10.00 + 10.50 + 9.7525 rounded to 9.75 = 30.25.
    Dec importo, secondo;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_ril"))
        for (int i = 0; i < pds::tele_ril::RIL_CODICE_DEBITO.ripetizioni; ++i)
            if (pds::testo(r.data(), pds::tele_ril::RIL_CODICE_DEBITO, i) == CODICE_F) {
                importo += pds::dec(r.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, i);
                secondo += pds::dec(r.data(), pds::tele_ril::RIL_IMPORTO_SECONDARIO, i);
            }
    EXPECT_EQ(importo.testo(2), "60.51");
    EXPECT_EQ(secondo.testo(2), "30.25");
}

// Without the F code the worker is not in the recalculation.
TEST_F(RicalcoloNovembre2023, SenzaCodiceFNessunaVoce) {
    lavoratoreSpettacolo("    ");
    EXPECT_TRUE(vociDelMese().empty());
}

}  // namespace
}  // namespace kal::filing
