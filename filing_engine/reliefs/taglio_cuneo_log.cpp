#include "filing_engine/reliefs/taglio_cuneo_log.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bl = pds::bustelog;
namespace bu = pds::buste;

constexpr int CAUSALE_TAGLIO_CUNEO = 10465;
constexpr int SEZIONE_TAGLIO_CUNEO = 373;
constexpr int LUNGHEZZA_TESTO = 178;

// The rate patterns in the order they are tried, with the rate each one stands for.
struct Modello {
    const char* testo;
    int aliquota;
};
constexpr Modello modelli[] = {
    {" = 2,00% di", 2}, {" = 7,00% di", 7}, {" = 6,00% di", 6}, {" = 3,00% di", 3}};

// The number written in the text after position `da`: characters before the first digit or
// comma are passed over, a comma is the decimal point and, once a digit is read, points are
// thousands separators; anything else ends the number. npos when the text holds no number;
// otherwise the position just past it.
std::size_t leggiImporto(std::string_view testo, std::size_t da, core::Dec& valore) {
    valore = core::Dec();
    std::size_t i = da;
    while (i < testo.size() && !(testo[i] >= '0' && testo[i] <= '9') && testo[i] != ',')
        ++i;
    if (i >= testo.size()) return std::string_view::npos;
    std::string numero;
    bool cifre = false, virgola = false;
    for (; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c >= '0' && c <= '9') {
            numero += c;
            cifre = true;
        } else if (c == ',' && !virgola) {
            numero += '.';
            virgola = true;
        } else if (c == '.' && cifre) {
            continue;
        } else {
            break;
        }
    }
    if (!cifre) return std::string_view::npos;
    if (auto v = core::Dec::daTesto(numero)) valore = *v;
    return i;
}

// The rate of the payslip's S data as the log writes it: three decimals with the decimal comma,
// the last '0' dropped ("6,50" for 6.5). Empty when the S data cannot be read or hold no rate.
std::string aliquotaDatiS(const char* busta, core::Dec& aliquota) {
    aliquota = core::Dec();
    if (busta == nullptr) return {};
    std::vector<char> dati(pds::sbuste::tracciato.lunghezza, 0);
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, dati.data(),
                                                        labor::files::MODO_LEGGI_ESTESO, 0) != 0)
        return {};
    aliquota = pds::dec(dati.data(), pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO);
    if (aliquota.zero()) return {};
    std::string testo = aliquota.testo(3);
    for (char& c : testo)
        if (c == '.') c = ',';
    if (!testo.empty() && testo.back() == '0') testo.pop_back();
    return testo;
}

void somma(char* campo, core::Dec valore) {
    if (campo == nullptr) return;
    (core::Dec::carica(campo, 7) + valore).salva(campo, 7);
}

core::Dec arrotondatoValuta(core::Dec valore) {
    char campo[7];
    valore.salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return core::Dec::carica(campo, 7);
}

// The amount after the first " = " from `da`, rounded to the currency; zero without one.
core::Dec importoDopoUguale(std::string_view testo, std::size_t da) {
    const std::size_t uguale = testo.find(" = ", da);
    core::Dec valore;
    if (uguale == std::string_view::npos) return valore;
    if (leggiImporto(testo, uguale + 3, valore) == std::string_view::npos) return core::Dec();
    return arrotondatoValuta(valore);
}

}  // namespace

int fnVisitaLogCuneo(const char* rigaLog, void* contesto) {
    auto* c = static_cast<ContestoLogCuneo*>(contesto);
    if (rigaLog == nullptr || c == nullptr) return 2;
    if (pds::intero(rigaLog, bl::BL_SEZIONE) != c->sezione) return 1;
    const std::string_view testo = pds::testo(rigaLog, bl::BL_TESTO).substr(0, LUNGHEZZA_TESTO);

    std::string modello;
    core::Dec aliquota;
    std::size_t posizione = std::string_view::npos;
    for (const Modello& m : modelli) {
        posizione = testo.find(m.testo);
        if (posizione != std::string_view::npos) {
            modello = m.testo;
            aliquota = core::Dec::daIntero(m.aliquota);
            break;
        }
    }
    const bool dopoGiugno2023 = c->anno > 2023 || (c->anno == 2023 && c->mese > 6);
    if (posizione == std::string_view::npos && dopoGiugno2023) {
        const std::string propria = aliquotaDatiS(c->busta, aliquota);
        if (!propria.empty()) {
            modello = " = " + propria + "% di";
            posizione = testo.find(modello);
        }
    }
    if (posizione != std::string_view::npos) {
        const std::size_t dopo = posizione + modello.size();
        core::Dec base;
        const std::size_t fine = leggiImporto(testo, dopo, base);
        if (c->imponibile != nullptr) base.salva(c->imponibile, 7);
        if (c->aliquota != nullptr) aliquota.salva(c->aliquota, 7);
        if (c->secondo != nullptr && fine != std::string_view::npos)
            importoDopoUguale(testo, fine).salva(c->secondo, 7);
        c->trovato = true;
        return 1;
    }

    const std::string marcatore =
        "causale " + std::to_string(c->codiceCausale) + " buste precedenti";
    const std::size_t riga = testo.find(marcatore);
    if (riga == std::string_view::npos) return 1;
    core::Dec primo;
    const std::size_t fine = leggiImporto(testo, riga + marcatore.size(), primo);
    somma(c->imponibile, primo);
    if (fine != std::string_view::npos) somma(c->secondo, importoDopoUguale(testo, fine));
    c->fermato = true;
    return 2;
}

int fnTaglioCuneoDaLogBusta(int azienda, const char* busta, int codiceCausale, char* imponibile,
                            char* secondo, char* aliquota) {
    if (busta == nullptr || codiceCausale != CAUSALE_TAGLIO_CUNEO) return 0;
    ContestoLogCuneo contesto;
    contesto.sezione = SEZIONE_TAGLIO_CUNEO;
    contesto.codiceCausale = codiceCausale;
    contesto.anno = pds::intero(busta, bu::BU_ANNO);
    contesto.mese = pds::intero(busta, bu::BU_MESE);
    contesto.busta = busta;
    contesto.imponibile = imponibile;
    contesto.secondo = secondo;
    contesto.aliquota = aliquota;
    fnScorriLogBusta(azienda, busta, -1, fnVisitaLogCuneo, &contesto);
    return contesto.fermato || contesto.trovato ? 1 : 0;
}

}  // namespace kal::filing
