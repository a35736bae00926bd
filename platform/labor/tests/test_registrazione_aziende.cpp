// The register services of a new company and the numbering of a company's INPS positions.

#include <gtest/gtest.h>

#include <string>

#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/anagrafica_unica_aziende.hpp"
#include "platform/labor/posizioni_inps_lavoro.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal {
namespace {

namespace au = pds::unica;
namespace in = pds::inps;

pds::Record azienda(int codice, std::string_view codiceFiscale) {
    pds::Record r(au::tracciato);
    r.setTesto(au::AUTR, "A");
    r.setIntero(au::AUCODNO, codice);
    r.setTesto(au::AUCODFI, codiceFiscale);
    return r;
}

pds::Record posizione(int ditta, int numero) {
    pds::Record r(pds::lavinps::tracciato);
    r.setTesto(in::IN_TIPO, "A");
    r.setIntero(in::IN_DITTA, ditta);
    r.setIntero(in::IN_NUMERO, numero);
    return r;
}

TEST(RegistrazioneAziende, CodiceNuovoERegistrazioneRifiutata) {
    testing::RadiceTemporanea radice{true};
    // No register yet: nothing can be added.
    EXPECT_NE(common::companyload::WfnInizializzazioni(), 0);
    EXPECT_EQ(common::companyload::WfnCercaLastUnica(), 0);
    radice.cartellaDati("/usr/base");
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 2;
    chiave.parti[0] = pds::parteChiave(au::AUTR);
    chiave.parti[1] = pds::parteChiave(au::AUCODNO);
    ASSERT_EQ(isam::ais_build("/usr/base/unica", au::tracciato.lunghezza, 0, &chiave, 1, 0), 0);
    EXPECT_EQ(common::companyload::WfnInizializzazioni(), 0);
    EXPECT_EQ(common::companyload::WfnCercaLastUnica(), 1);
    for (const auto& [codice, cf] : {std::pair{3, "01234567897"}, std::pair{7, "09876543217"}})
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", azienda(codice, cf).immagine()), 0);
    EXPECT_EQ(common::companyload::WfnCercaLastUnica(), 8);

    struct Caso {
        int codice;
        const char* codiceFiscale;
        int esito;
    };
    const Caso casi[] = {
        {8, "09876543217", 1},       // the tax code of company 7
        {7, "RSSMRA80A01H501U", 1},  // a code already taken
        {0, "RSSMRA80A01H501U", 1},  // no code
        {8, "RSSMRA80A01H501U", 0},
    };
    for (const Caso& c : casi) {
        pds::Record r = azienda(c.codice, c.codiceFiscale);
        EXPECT_EQ(common::companyload::WfnRegistraImmissioneUnica(r.dati(), "lav"), c.esito)
            << c.codice << " " << c.codiceFiscale;
    }
    EXPECT_EQ(testing::contaRecord("/usr/base/unica"), 3);
    EXPECT_EQ(common::companyload::WfnCercaLastUnica(), 9);
}

TEST(RegistrazioneAziende, NumeroDellaNuovaPosizioneInps) {
    testing::RadiceTemporanea radice{true};
    testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
    for (const auto& [ditta, numero] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 5}})
        ASSERT_EQ(
            testing::aggiungiRecord("/usr/lav/base/lavinps", posizione(ditta, numero).immagine()),
            0);
    // Company 1 goes on after its second position, company 2 after its fifth, company 3 starts.
    for (const auto& [ditta, atteso] : {std::pair{1, 3}, std::pair{2, 6}, std::pair{3, 1}}) {
        const pds::Record r = posizione(ditta, 0);
        EXPECT_EQ(labor::stores::fnLAVCercaLastPosW32(r.dati(), "/usr/lav/base/lavinps", 3), atteso)
            << ditta;
    }
    // An archive that does not open gives no number.
    EXPECT_EQ(
        labor::stores::fnLAVCercaLastPosW32(posizione(1, 0).dati(), "/usr/lav/base/nessuno", 3), 0);
}

}  // namespace
}  // namespace kal
