/*
 * Computes the building-fund contributions of a payslip by adding up the payment items of the fund
 * table. The data that holds for the whole payslip is gathered first: fund mode, hours,
 * territorial element, qualification, and whether the new or the old calculation applies. Each
 * item then has two parts, one with the worker's rates and one with the company's, and each part
 * is either a percentage of the given amount or a rate applied to hours for matching employee
 * categories. Both parts add to one total.
 */
#include "filing_engine/calendar/contributi_cassa_edile.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/ore_teoriche_calendario.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/caeazi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/elemento_cassa_edile.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/regime_cassa_edile.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using core::Dec;
namespace s5 = labor::svc5;
namespace lf = labor::files;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int LUNGHEZZA_CATEGORIE = pds::dip::DIP_CATEGORIE_CASSA_EDILE.lunghezza;

// Fields of a payment item of the fund table (their numbers for getSpzVersamentiTabCE_W32).
constexpr int CAMPO_CATEGORIE = 0;
constexpr int CAMPO_ALIQUOTA_AZIENDA = 1;
constexpr int CAMPO_ALIQUOTA_LAVORATORE = 2;
constexpr int CAMPO_SELETTORE_AZIENDA = 3;
constexpr int CAMPO_SELETTORE_LAVORATORE = 4;
constexpr int CAMPO_ABILITA_AZIENDA = 17;  // also the worker's part of the new calculation
constexpr int CAMPO_ABILITA_LAVORATORE = 18;
constexpr int CAMPO_TIPO = 21;
constexpr int CAMPO_TIPO_LAVORATORE = 22;
constexpr int CAMPO_UNITA = 23;
constexpr int CAMPO_UNITA_LAVORATORE = 24;
constexpr int CAMPO_SCELTA_ALIQUOTA = 25;  // '0': always the item's own rate
constexpr int CAMPO_ALTERNATIVA_AZIENDA = 29;
constexpr int CAMPO_ALTERNATIVA_LAVORATORE = 30;
constexpr int CAMPO_OGNI_CATEGORIA = 37;

// One item of the table, by field number.
class VoceTabella {
  public:
    // Only the pointer is kept, so the table must outlive the item.
    VoceTabella(const char* tabella, int voce) : tabella_(tabella), voce_(voce) {}
    char carattere(int campo) const {
        // The lookup turns item and field number into an offset within the table, and the three
        // accessors differ only in how they read that place.
        return tabella_[s5::getSpzVersamentiTabCE_W32(voce_, campo)];
    }
    Dec valore(int campo) const {
        return decimale(tabella_, s5::getSpzVersamentiTabCE_W32(voce_, campo));
    }
    const char* posto(int campo) const {
        return tabella_ + s5::getSpzVersamentiTabCE_W32(voce_, campo);
    }

  private:
    const char* tabella_;
    int voce_;
};

bool tra(char c, std::string_view lettere) {
    return lettere.find(c) != std::string_view::npos;
}

// What the fields of one part of an item are.
struct CampiParte {
    int abilitata;  // "1": the part applies
    int aliquota;
    int alternativa;
    int selettore;  // "0": base from the selected payslip amounts (old calculation)
    int unita;      // basis of the category path
};

// What holds for every item of one computation.
struct Contesto {
    bool nuovo = false;           // new calculation
    bool elementoAttivo = false;  // the company's territorial element is enabled
    bool qualificaLetta = false;
    // A view into the qualification buffer of the calling function, which must not be resized or
    // refilled while items are being processed.
    std::string_view classeQualifica;
    char modo = ' ';           // payslip's fund mode
    bool oltreSoglia = false;  // theoretical hours above the table's threshold
    Dec ore, divisore;
    std::string_view categorie;
    char parte = 'P';
    int modoSelettore = 0;
};

// The rate the part takes in this item; `aliquota` keeps the last rate taken (a mode outside '1'
// to '3' takes none).
void aggiornaAliquota(const Contesto& c, const VoceTabella& v, const CampiParte& p, Dec& aliquota) {
    const Dec propria = v.valore(p.aliquota);
    const Dec alternativa = v.valore(p.alternativa);
    // Without an alternative rate the payslip's mode does not matter, so the part's own rate is
    // taken even for a mode outside '1' to '3'.
    if (v.carattere(CAMPO_SCELTA_ALIQUOTA) == '0' || alternativa.zero()) {
        aliquota = propria;
        return;
    }
    switch (c.modo) {
        case '1':
            aliquota = propria;
            break;
        case '2':
            aliquota = alternativa;
            break;
        case '3':
            // With an own rate of 5 and an alternative of 3, mode '3' takes 5 above the hours
            // threshold and 3 at or below it.
            aliquota = c.oltreSoglia ? propria : alternativa;
            break;
        default:
            break;
    }
}

// The amount of a part on the category path.
Dec importoCategoria(const Contesto& c, const VoceTabella& v, const CampiParte& p, Dec aliquota) {
    // The whole category field has to match the employee's. Items of type 'F' or 'L' can instead
    // be open to every category through their own flag.
    const bool categoria =
        std::string_view(v.posto(CAMPO_CATEGORIE), LUNGHEZZA_CATEGORIE) == c.categorie ||
        (tra(v.carattere(CAMPO_TIPO), "FL") && v.carattere(CAMPO_OGNI_CATEGORIA) == '1');
    if (!categoria) return {};
    Dec importo;
    switch (v.carattere(p.unita)) {
        case 'H':
            // A rate of 0.10 on 160 hours gives 16, which becomes 32 for part 'P' by the doubling
            // below.
            importo = aliquota * c.ore;
            break;
        case 'G':
            // A zero divisor, which is also what a null argument leaves, gives no amount instead
            // of a division by zero. With a divisor of 8, a rate of 0.50 on 160 hours gives 10
            // before any doubling.
            if (c.divisore.zero()) return {};
            importo = Dec::dividi(aliquota * c.ore, c.divisore);
            break;
        default:
            return {};
    }
    return c.parte == 'P' ? importo + importo : importo;
}

}  // namespace

int fnContributiCassaEdileImporto(const char* ditta, const char* dipendente, const char* busta,
                                  const char* tabella, const char* importo, char* contributi,
                                  const char* ore, const char* divisore, char parte,
                                  int modoSelettore) {
    // The result is cleared before the inputs are read, so `contributi` must not share its buffer
    // with `importo`, `ore` or `divisore`.
    Dec{}.salva(contributi, LD);
    Contesto c;
    c.parte = parte;
    c.modoSelettore = modoSelettore;
    c.modo = *pds::posto(busta, pds::buste::BU_MODO_CASSA_EDILE);
    c.categorie = pds::testo(dipendente, pds::dip::DIP_CATEGORIE_CASSA_EDILE);
    // Null hours count as zero, so every amount on the category path is then zero while the
    // percentages are unaffected.
    if (ore != nullptr) c.ore = decimale(ore, 0);
    if (divisore != nullptr) c.divisore = decimale(divisore, 0);

    // The month's theoretical hours count only for the payslips of fund mode '3'.
    if (c.modo == '3') {
        char oreMese[LD];
        fnOreTeoricheMeseCalendario(dipendente, busta, ditta, oreMese);
        c.oltreSoglia = decimale(oreMese, 0) > pds::dec(tabella, pds::tabcae::TCE_SOGLIA_ORE);
    }

    char elemento[s5::LUNGHEZZA_ELEMENTO_CASSA_EDILE];
    // The element buffer is not initialised, so its enabling mark may be read only after the
    // lookup has returned 1.
    c.elementoAttivo =
        s5::fnLeggiElementoCaeAziBsAssociatoCEW32(
            ditta, pds::intero(busta, pds::buste::BU_CODICE_CASSA_EDILE), elemento) == 1 &&
        *pds::posto(elemento, pds::caeazi::CZ_ATTIVO) == 'S';

    // The payslip's building-fund data, or the payslip itself when it has none.
    std::vector<char> datiCassa(lf::LUNGHEZZA_RECORD_BUSTECE, 0);
    if (lf::fnLAVAccessoDatiArchivioBusteCE_W32(busta, datiCassa.data(), lf::MODO_LEGGI_ESTESO,
                                                0) != 0 ||
        datiCassa[0] == ' ' || datiCassa[0] == '\0') {
        // A failed read may leave part of a record behind, so the buffer is cleared before the
        // payslip is copied in. It must be at least as long as a payslip record.
        std::fill(datiCassa.begin(), datiCassa.end(), 0);
        std::memcpy(datiCassa.data(), busta, lf::LUNGHEZZA_RECORD_BUSTA);
    }
    // The choice is made from the record prepared just above, so that has to be settled first. It
    // then decides which items, fields and paths are used.
    c.nuovo = s5::fnIsNewCalcoloContributiCassaEdile_W32(
                  datiCassa.data(), pds::intero(ditta, pds::ditte::DT_DITTA)) != 0;

    std::vector<char> qualifica(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), ' ');
    if (c.nuovo) {
        c.qualificaLetta =
            labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, pds::buste::BU_QUALIFICA), 0,
                                                CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                qualifica.data(), 1) == 1;
        c.classeQualifica = std::string_view(pds::posto(qualifica.data(), pds::tabqu::TQ_70), 2);
    }

    const Dec base = decimale(importo, 0);
    // In the new calculation this part shares its enabling flag and its unit with the company's
    // part, so the two are switched on or off together. In the old one it has its own fields for
    // both.
    const CampiParte prima{c.nuovo ? CAMPO_ABILITA_AZIENDA : CAMPO_ABILITA_LAVORATORE,
                           CAMPO_ALIQUOTA_LAVORATORE, CAMPO_ALTERNATIVA_LAVORATORE,
                           CAMPO_SELETTORE_LAVORATORE,
                           c.nuovo ? CAMPO_UNITA : CAMPO_UNITA_LAVORATORE};
    const CampiParte seconda{CAMPO_ABILITA_AZIENDA, CAMPO_ALIQUOTA_AZIENDA,
                             CAMPO_ALTERNATIVA_AZIENDA, CAMPO_SELETTORE_AZIENDA, CAMPO_UNITA};
    // The two rates live outside the loop, so a part whose mode takes no rate goes on with the one
    // left by an earlier item, or with zero if there was none.
    Dec aliquotaPrima, aliquotaSeconda, totale;
    int esito = CONTRIBUTI_CASSA_EDILE_CALCOLATI;
    for (int i = 0; i < pds::tabcae::VOCI_VERSAMENTO; ++i) {
        const VoceTabella v(tabella, i);
        const char tipo = v.carattere(CAMPO_TIPO);
        if (c.nuovo) {
            // Type 'L' needs the territorial element in any case. The tests on types 'G' and 'R'
            // apply only when the qualification was read, so after a failed read those items stay
            // in.
            if (tipo == 'L' && !c.elementoAttivo) continue;
            if (c.qualificaLetta && tipo == 'G' && c.classeQualifica != "A1" &&
                c.classeQualifica != "A2")
                continue;
            if (c.qualificaLetta && tipo == 'R' && !c.elementoAttivo) continue;
        }
        const auto parteVoce = [&](const CampiParte& p, Dec& aliquota, bool percentuale) {
            // A part that is not enabled, or whose two rates are both zero, leaves before the rate
            // update and so does not change the rate carried to later items.
            if (v.carattere(p.abilitata) != '1') return;
            if (v.valore(p.alternativa).zero() && v.valore(p.aliquota).zero()) return;
            aggiornaAliquota(c, v, p, aliquota);
            if (!percentuale) {
                totale += importoCategoria(c, v, p, aliquota);
                return;
            }
            // In the old calculation, selector mode 1 leaves out a part whose selector is '0' and
            // records this in the result code. The loop goes on, the other parts are still added
            // and saved, and a later item does not set the code back.
            if (c.modoSelettore == 1 && !c.nuovo && v.carattere(p.selettore) == '0') {
                esito = CONTRIBUTI_CASSA_EDILE_SENZA_SELEZIONE;
                return;
            }
            // A base of 1500 at a rate of 2 gives 30. The doubling for part 'P' belongs to the
            // category path and does not apply here.
            totale += Dec::dividi(base * aliquota, Dec::daIntero(100));
        };
        // The two parts of one item can take different paths. In the new calculation an item of
        // type 'C' is a percentage for the company, while the worker's part goes by category
        // unless its own type is 'S'.
        parteVoce(prima, aliquotaPrima,
                  (c.nuovo && tra(tipo, "PGRTS")) || v.carattere(CAMPO_TIPO_LAVORATORE) == 'S' ||
                      (!c.nuovo && v.carattere(CAMPO_TIPO_LAVORATORE) == 'P'));
        parteVoce(seconda, aliquotaSeconda, c.nuovo ? tra(tipo, "PGRTCSO") : tra(tipo, "PCS"));
    }
    totale.salva(contributi, LD);
    return esito;
}

}  // namespace kal::filing
