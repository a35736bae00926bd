/*
 * Turns a place name into a municipality code: candidate names are tried in a fixed order, and the
 * first that is filled is looked up in the register by its alternate key. The registry is read
 * only when the position gives no name, so a failing registry matters only then.
 */
#include "filing_engine/archives/comune_sede_lavoro.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/letture_azienda.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inps.hpp"

namespace kal::filing {

namespace {

namespace au = pds::unica;
namespace cm = pds::comuni;

bool pieno(std::string_view testo) {
    return std::any_of(testo.begin(), testo.end(), [](char c) { return c != ' ' && c != '\0'; });
}

// The code of the municipality of that name: the register keeps its names in capitals, on the
// 25 characters its key by name reads.
void codiceDaNome(std::string_view nome, char* codice) {
    // The blank fill pads short names to the key's width: "Roma" becomes "ROMA" and 21 blanks.
    // Longer names are cut at 25 characters, and zero bytes become blanks so that they compare
    // like padding.
    std::vector<char> comune(static_cast<std::size_t>(pds::MAX_LUNGHEZZA_RECORD), ' ');
    const std::size_t n = std::min(nome.size(), static_cast<std::size_t>(cm::CO_NOME_CHIAVE.lunghezza));
    char* chiave = pds::posto(comune.data(), cm::CO_NOME_CHIAVE);
    for (std::size_t i = 0; i < n; ++i)
        chiave[i] = nome[i] == '\0' ? ' '
                                    : static_cast<char>(std::toupper(static_cast<unsigned char>(nome[i])));
    if (fnLeggiComuneChiaveAlternativa(comune.data()) == 0)
        std::memcpy(codice, pds::posto(comune.data(), cm::CO_CODICE), cm::CO_CODICE.lunghezza);
}

}  // namespace

int fnCodiceComuneSedeLavoro(int azienda, const char* posizione, char* codice) {
    // The first filled name settles the matter even when the register does not hold it, and no
    // later name is tried. As 0 is returned then too, a caller that must tell the cases apart has
    // to preset `codice`.
    if (posizione != nullptr && pieno(pds::testo(posizione, pds::inps::IN_DESCRIZIONE))) {
        codiceDaNome(pds::testo(posizione, pds::inps::IN_DESCRIZIONE), codice);
        return 0;
    }
    std::vector<char> registro(static_cast<std::size_t>(pds::MAX_LUNGHEZZA_RECORD), '\0');
    if (fnLeggiAnagraficaUnica(azienda, registro.data()) != 0) return 1;
    const char* r = registro.data();
    const bool primoIndirizzo = pieno(pds::testo(r, au::AU_CAMPO_59));
    for (const pds::Campo* campo :
         {&au::AU_COMUNE_SEDE, primoIndirizzo ? &au::AU_COMUNE_136 : &au::AU_COMUNE_234,
          primoIndirizzo ? &au::AU_COMUNE_234 : &au::AU_COMUNE_136}) {
        if (pieno(pds::testo(r, *campo))) {
            codiceDaNome(pds::testo(r, *campo), codice);
            return 0;
        }
    }
    return 0;
}

}  // namespace kal::filing
