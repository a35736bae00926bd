/*
 * Builds one Italian warning from the company record and the kind of rate, shows it in a message
 * box and hands the box's answer back unchanged.
 */
#include "filing_engine/posting/messaggio_aliquota_cig.hpp"

#include <fmt/format.h>

#include <string>

#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

namespace dt = pds::ditte;

constexpr int LUNGHEZZA_NOME_AZIENDA = 66;
constexpr int STILE_AVVISO = 12;

}  // namespace

int fnMessaggioAliquotaCIGMancante(const char* azienda, int tipo) {
    std::string nome(LUNGHEZZA_NOME_AZIENDA, ' ');
    base::FieldCat(pds::posto(azienda, dt::DT_RAGIONE_SOCIALE), dt::DT_RAGIONE_SOCIALE.lunghezza,
                   pds::posto(azienda, dt::DT_RAGIONE_SOCIALE_2),
                   dt::DT_RAGIONE_SOCIALE_2.lunghezza, nome.data(), LUNGHEZZA_NOME_AZIENDA);
    // A name that is all blanks gives npos, and npos + 1 wraps to 0, so the whole string is erased
    // and the text shows "[]".
    nome.erase(nome.find_last_not_of(' ') + 1);
    // The accented letter is the single byte E8, not UTF-8. Every `tipo` other than 2 reads "in
    // deroga", not just 5.
    const std::string testo = fmt::format(
        "Per l'azienda [{:04d}] [{}], all'interno dei \"Parametri azienda\", sezione Dati INPS - "
        "C.I.G./Contr.solid. non \xe8 stata indicata l'aliquota per il calcolo del contributo "
        "addizionale per CIG {}.\n\nE' necessario indicare detta aliquota per il corretto calcolo "
        "del contributo addizionale.",
        pds::intero(azienda, dt::DT_DITTA), nome,
        tipo == ALIQUOTA_CIG_STRAORDINARIA ? "straordinaria" : "in deroga");
    return base::KalMessaggio(0, 0, 0, STILE_AVVISO, testo.c_str());
}

}  // namespace kal::filing
