// The open-ended or fixed-term code of the worker's month record, over a whole generated month:
// an open-ended clerk ('I' on his payslip) is declared fixed-term ('D') under a contribution type
// of a hiring exemption or of a fixed-term qualification, seasonal ('S') under type "88", and
// open-ended under the ordinary type.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

namespace mt = pds::mtele;

// The worker's month record of March 2024 after the run over a company of one clerk whose
// payslips carry the contribution type `tipo`.
std::string recordDelMese(const char* tipo) {
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::RegistroReport registro;
    generatore::Azienda a = generatore::aziendaGenerata(1, 0);
    a.tipoContribuzione = tipo;
    EXPECT_EQ(generatore::creaAzienda(a), 0);
    const std::string selezione = radice.home() + "/ditte.sel";
    std::ofstream(selezione) << "1\n";
    ParametriMensilizzazione par{};
    pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
    pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2024);
    pds::setIntero(par.dati, pds::parametri::PAR_MESE, 3);
    pds::setIntero(par.dati, pds::parametri::PAR_AZIENDA, 1);
    int32_t contatore = 0;
    EXPECT_EQ(esitoRisultato(fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0,
                                                      &contatore,
                                                      &kal::testing::RegistroReport::callback, 0)),
              0);
    isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'r', 'm');
    EXPECT_TRUE(mtele);
    if (!mtele) return {};
    std::vector<char> r(static_cast<std::size_t>(mtele.lunghezzaRecord()));
    for (int rc = mtele.leggiPrimo(r); rc == 0; rc = mtele.leggiSuccessivo(r))
        if (pds::testo(r.data(), mt::MT_TIPO) == "DC" &&
            pds::testo(r.data(), mt::MT_LAVORATORE) == generatore::codiceFiscaleLavoratore(1))
            return std::string(r.begin(), r.end());
    ADD_FAILURE() << "no month record of the clerk";
    return {};
}

TEST(CodiceRapportoMese, IndeterminatoConTipoContribuzioneDiEsoneroDiventaDeterminato) {
    const struct {
        const char* tipo;
        char atteso;
    } casi[] = {
        {"00", 'I'},  // the ordinary type keeps the payslip's code
        {"B3", 'D'},  // a type that carries a hiring exemption
        {"C1", 'D'},  // a fixed-term qualification code
        {"88", 'S'},  // the seasonal workers' type
    };
    for (const auto& c : casi) {
        const std::string r = recordDelMese(c.tipo);
        if (r.empty()) continue;
        EXPECT_EQ(pds::lettera(r.data(), mt::MT_TEMPO_DETERMINATO), c.atteso) << c.tipo;
        EXPECT_EQ(pds::testo(r.data(), mt::MT_TIPO_CONTRIBUZIONE), c.tipo);
    }
}

}  // namespace
}  // namespace kal::filing
