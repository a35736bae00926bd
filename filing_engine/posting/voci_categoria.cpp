/*
 * Works out the category contributions and the "M950" item of one payslip and hands them to
 * sbPostaVoceBusta through `posta`. An amount is either a percentage of a base, calculated here,
 * or one of the run's reduction amounts, taken as it stands. Those reduction amounts are state
 * shared with the rest of the run, so importiFondoBusta must already hold the figures of the
 * payslip passed in when either public function is called.
 */
#include "filing_engine/posting/voci_categoria.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tb = pds::tabae;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int ENTI_SETTORE = pds::tabae::TB_CODICE_ENTE.ripetizioni;
constexpr const char* ENTE_INPS = "0001";

// The rate is in percent: a base of 2000 at a rate of 10 gives 2000 * 10 / 100 = 200.
Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}
// The run's reduction amount `n` (0, 1, 2) of the payslip in work.
Dec riduzione(int n) {
    // The amounts lie one after another, 7 bytes each, so `n` = 2 is read from byte 14.
    return Dec::carica(importiFondoBusta() + LUNGHEZZA_DECIMALE * n, LUNGHEZZA_DECIMALE);
}
bool inElenco(std::string_view valore, std::initializer_list<std::string_view> elenco) {
    for (std::string_view v : elenco)
        if (v == valore) return true;
    return false;
}
void posta(const char* parametri, const char* mtele, const char* busta, const char* qualifica,
           const char* codice, const Dec* base, Dec importo) {
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, base, importo, true, true);
}

// The base of the sector's body "0001": the further data's body base less the reduced and the
// category bases; zero
// when the sector or the body is missing.
Dec imponibileEnteInps(const char* busta, const char* altriDati) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return Dec();
    std::vector<char> tabae;
    if (!fnLeggiTabellaSettore(settore, tabae)) return Dec();
    // The body's position in the sector table is also the position of its base in the further
    // data: with "0001" in the third place, `k` is 2 and the third base is taken. The first match
    // decides.
    for (int k = 0; k < ENTI_SETTORE; ++k)
        if (pds::inizia(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, ENTE_INPS, k))
            return pds::dec(altriDati, ab::AB_IMPONIBILI_ENTI, k) -
                   pds::dec(altriDati, ab::AB_IMPONIBILE_RIDOTTO) -
                   pds::dec(altriDati, ab::AB_IMPONIBILE_SPETTACOLO);
    return Dec();
}

}  // namespace

void sbPostaContributiCategoria(const char* parametri, const char* mtele, const char* dipendente,
                                const char* busta, const char* altriDati, const char* /*vociBusta*/,
                                const char* qualifica) {
    std::string_view categoria = pds::testo(dipendente, pds::dip::DIP_CATEGORIA);
    // A category of blanks or of two zero bytes counts as not filled in, and the default is used.
    // The length 2 is given explicitly because a view built from the bare literal would stop at
    // the first zero byte and be empty.
    if (categoria == "  " || categoria == std::string_view("\0\0", 2))
        categoria = pds::testo(altriDati, ab::AB_CATEGORIA_PREDEFINITA);
    const bool gruppo1 = inElenco(categoria, {"SX", "SY", "SR", "SC", "SI"});
    const bool gruppo2 = inElenco(categoria, {"ST", "SZ"});
    if (!gruppo1 && !gruppo2) return;

    const Dec base = pds::dec(altriDati, ab::AB_IMPONIBILE_SPETTACOLO);
    const Dec aliquota719 = pds::dec(busta, bu::BU_ALIQUOTA_2);
    Dec aliquota = aliquota719;
    // Only the first group can switch to the second rate, and only when that is not zero. With 9
    // in BU_ALIQUOTA_2 and 10 in BU_ALIQUOTA_SECONDA, the first group pays 10 and the second 9.
    if (gruppo1 && !pds::dec(busta, bu::BU_ALIQUOTA_SECONDA).zero())
        aliquota = pds::dec(busta, bu::BU_ALIQUOTA_SECONDA);
    if (base.segno() > 0)
        posta(parametri, mtele, busta, qualifica, gruppo1 ? "*E01" : "*E03", &base,
              percentuale(base, aliquota));
    const Dec terza = riduzione(2);
    // This item carries an amount without a base. It is posted for any amount other than zero,
    // negative ones included, and does not depend on the base above being positive.
    if (!terza.zero())
        posta(parametri, mtele, busta, qualifica, gruppo1 ? "*E02" : "*E04", nullptr, terza);
    if (!gruppo2) return;
    const Dec baseEnte = imponibileEnteInps(busta, altriDati);
    // The subtraction in imponibileEnteInps can end below zero; such a base posts nothing, just
    // like a missing sector or body.
    if (baseEnte.segno() > 0)
        posta(parametri, mtele, busta, qualifica, "*E05", &baseEnte,
              percentuale(baseEnte, aliquota719));
}

void sbPostaCodiceM950(const char* parametri, const char* mtele, const char* /*dipendente*/,
                       const char* busta, const char* altriDati, const char* qualifica) {
    const Dec base = pds::dec(altriDati, ab::AB_IMPONIBILE_M950);
    const Dec seconda = riduzione(1);
    if (base.segno() <= 0 || seconda.zero()) return;
    posta(parametri, mtele, busta, qualifica, "M950", &base, seconda);
}

}  // namespace kal::filing
