// The declaration codes of the IVS reduction items, the higher band, the April 2022 option and
// the payslip's reduction total.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/employees/codici_riduzione_ivs.hpp"
#include "filing_engine/employees/riduzione_ivs_rinviata.hpp"
#include "filing_engine/reliefs/totale_voci_riduzione_ivs.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {
namespace {

std::string parametri(int anno, int mese) {
    std::string p(512, ' ');
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, anno);
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, mese);
    return p;
}

std::string decimale(long long centesimi) {
    std::string d(7, '\0');
    campi::salvaDecimale(d.data(), 0, core::Dec::daScalato(centesimi * 1000));
    return d;
}

struct CasoCodice {
    int voce, anno, mese;
    const char* codice;  // null: no code
};

TEST(CodiciRiduzioneIVS, CodicePerVoceEPeriodo) {
    const CasoCodice casi[] = {
        {10465, 2021, 6, nullptr}, {10470, 2021, 12, "L025"}, {10470, 2021, 11, nullptr},
        {10465, 2022, 9, "L024"},  {10467, 2022, 1, "L026"},  {10468, 2022, 4, "L024"},
        {10465, 2022, 10, "L094"}, {10467, 2022, 10, "L025"}, {10468, 2022, 10, "L096"},
        {10469, 2022, 11, "L097"}, {10470, 2022, 11, "L097"}, {10470, 2022, 12, "L025"},
        {10468, 2023, 1, "L094"},  {10469, 2024, 3, "L095"},  {10470, 2023, 5, "L025"},
        {10466, 2023, 7, "L095"},  {10471, 2022, 6, nullptr}, {10625, 2023, 2, nullptr},
    };
    for (const auto& c : casi) {
        const std::string p = parametri(c.anno, c.mese);
        char codice[4] = {'x', 'x', 'x', 'x'};
        fnCodiceRiduzioneIVS(p.c_str(), c.voce, codice);
        const std::string atteso = c.codice != nullptr ? c.codice : std::string(4, '\0');
        EXPECT_EQ(std::string(codice, 4), atteso) << c.voce << " " << c.mese << "/" << c.anno;
    }
}

TEST(CodiciRiduzioneIVS, CodiceMaggiorata) {
    const std::pair<int, const char*> casi[] = {{10465, "L098"}, {10468, "L098"}, {10466, "L100"},
                                                {10469, "L100"}, {10467, "L099"}, {10470, "L099"},
                                                {10471, "L026"}};
    for (const auto& [voce, atteso] : casi) {
        char codice[4] = {'L', '0', '2', '6'};
        sbCodiceRiduzioneIVSMaggiorata(voce, codice);
        EXPECT_EQ(std::string(codice, 4), atteso) << voce;
    }
}

TEST(CodiciRiduzioneIVS, FasciaMaggiorata) {
    const std::string tre = decimale(300), sette = decimale(700), due = decimale(200);
    const std::string soglia = decimale(192300), oltre = decimale(192301), zero = decimale(0);
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2023, nullptr, soglia.c_str()), 1);
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2023, nullptr, oltre.c_str()), 0);
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2023, nullptr, zero.c_str()), 0) << "no base";
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2023, tre.c_str(), oltre.c_str()), 1);
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2024, sette.c_str(), nullptr), 1);
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2023, due.c_str(), oltre.c_str()), 0);
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2022, tre.c_str(), soglia.c_str()), 0) << "before 2023";
    EXPECT_EQ(fnRiduzioneIVSMaggiorata(2023, nullptr, nullptr), 0);
}

TEST(CodiciRiduzioneIVS, RinvioAprile2022) {
    std::string azienda(2048, ' ');
    const std::string aprile = parametri(2022, 4), maggio = parametri(2022, 5);
    EXPECT_EQ(fnRiduzioneIVSNonRinviata(aprile.c_str(), azienda.c_str()), 1) << "blank flag";
    pds::setTesto(azienda.data(), pds::ditte::DT_OPZIONE_APRILE_2022, "N");
    EXPECT_EQ(fnRiduzioneIVSNonRinviata(aprile.c_str(), azienda.c_str()), 1);
    pds::setTesto(azienda.data(), pds::ditte::DT_OPZIONE_APRILE_2022, "S");
    EXPECT_EQ(fnRiduzioneIVSNonRinviata(aprile.c_str(), azienda.c_str()), 0);
    EXPECT_EQ(fnRiduzioneIVSNonRinviata(maggio.c_str(), azienda.c_str()), 1);
    EXPECT_EQ(fnRiduzioneIVSNonRinviata(parametri(2023, 4).c_str(), azienda.c_str()), 1);
}

TEST(CodiciRiduzioneIVS, TotaleVociDellaBusta) {
    std::string causali(2048, '\0');
    auto voce = [&](int i, int codice, long long centesimi) {
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, codice, i);
        pds::setDec(causali.data(), pds::cbuste::CB_IMPORTO, core::Dec::daScalato(centesimi * 1000),
                    i);
    };
    voce(0, 10465, 1250);
    voce(1, 1, 99999);
    voce(2, 10470, -250);
    voce(3, 10474, 100);
    voce(4, 10497, 10);
    voce(5, 10471, 77700);
    voce(6, 10498, 77700);
    voce(8, 10466, 55500);  // after the first empty code: not read
    std::string totale = decimale(1000);
    sbTotaleVociRiduzioneIVS(causali.c_str(), totale.data());
    EXPECT_EQ(campi::decimale(totale.c_str(), 0), core::Dec::daScalato(2110 * 1000));
}

}  // namespace
}  // namespace kal::filing
