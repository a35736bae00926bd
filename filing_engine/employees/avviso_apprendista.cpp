/*
 * Warns, in the company's report, that a payslip still carries an apprentice contribution type
 * from the old rules. The payslip's year, the qualification record and the contribution type
 * together decide the case, and nothing is written unless all three agree. The text is then built
 * in full before its first line goes to the report, so the lines come out together and in order.
 * No state is kept between calls: a second call for the same payslip writes the warning again.
 */
#include "filing_engine/employees/avviso_apprendista.hpp"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::filing {

namespace {

// A fixed-width text field as the C formats read it: up to its first terminator.
std::string_view campoTesto(const char* record, const pds::Campo& campo) {
    // Without a terminator find gives npos and substr keeps the whole field, so a name that fills
    // its width is not cut.
    const std::string_view t = pds::testo(record, campo);
    return t.substr(0, t.find('\0'));
}

bool tipoApprendistaVecchieRegole(std::string_view tipo) {
    static constexpr std::string_view tipi[] = {"A0", "A1", "A2", "B0", "B1",
                                                "B2", "C0", "C1", "C2"};
    for (std::string_view t : tipi)
        if (t == tipo) return true;
    return false;
}

}  // namespace

int fnAvvisoApprendistaVecchieRegole(const char* recordAzienda, const char* recordDipendente,
                                     const char* busta, const char* recordQualifica,
                                     const char* tipoContribuzione) {
    namespace bu = pds::buste;
    namespace dp = pds::dip;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const std::string_view qualifica = pds::testo(recordQualifica, pds::tabqu::TQ_70);
    // Takes exactly two characters and needs no terminator, so the caller must pass at least two
    // readable ones.
    const std::string_view tipo(tipoContribuzione, 2);
    // A payslip of 2013 with qualification "A1" and type "B2" goes on to the warning; the same one
    // of 2012, or with type "D0", returns 0 here.
    if (anno <= 2012 || (qualifica != "A1" && qualifica != "A2") ||
        !tipoApprendistaVecchieRegole(tipo))
        return 0;
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    const std::vector<std::string> righe = {
        fmt::format("Per il dip. {:04d} {:>25.25} {:>25.25}",
                    pds::intero(recordDipendente, dp::DIP_NUMERO),
                    campoTesto(recordDipendente, dp::DIP_COGNOME),
                    campoTesto(recordDipendente, dp::DIP_NOME)),
        fmt::format("nella  busta  {}{:<2d}  del mese {:2d}/{:4d} \xe8 stata riscontrata la "
                    "qualifica",
                    *pds::posto(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO),
                    pds::intero(busta, bu::BU_MESE), anno),
        fmt::format("{:4d} - Apprendista con  \"Tipo contribuzione\"  uguale  a  {:2.2}  facente",
                    pds::intero(busta, bu::BU_QUALIFICA), tipo),
        "riferimento  alla  vecchia  normativa  dell'apprendistato  e non pi\xf9",
        "valido dal 2013.",
        "E'  obbligatorio, prima del calcolo dell'uniemens, eseguire i lavori",
        "di seguito:",
        "- Elaborazione buste paga con nuove qualifiche di apprendista;",
        "altrimenti  la  denuncia  uniemens non sar\xe0 accettata dall'istituto.",
    };
    // Only the first line is passed with 1; the rest go with 0 as its continuation, so the order
    // of the vector matters.
    for (std::size_t i = 0; i < righe.size(); ++i)
        fnScriviRigaReport(azienda, righe[i].c_str(), i == 0 ? 1 : 0);
    return 1;
}

}  // namespace kal::filing
