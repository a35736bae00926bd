#include "payslip_engine/causali/causali_formula.hpp"

#include <cctype>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/pag/istat.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/formula_voce.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace fo = pds::formule;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using namespace valori;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr const char* ARCHIVIO_FORMULE = "/usr/pag/base/formule";
constexpr int SLOT_TRSIN = 6;

// The formula of the row being valued, shared by the routines of one valuation.
thread_local labor::FormulaVoce* formulaCorrente = nullptr;

bool euro() {
    return valoriModulo().flagValuta != 0;
}

bool rigaTrsin(CalcoloBustaContext* ctx, int n) {
    return personalizzazione(riga(ctx, n), "TRSIN");
}

// The first union-dues slot whose amount is still 0; -1 when all six are taken.
int slotTrsinLibero(const char* altriDati) {
    for (int k = 0; k < SLOT_TRSIN; ++k)
        if (dec(altriDati, ab::AB_QUOTE_SINDACALI, k).zero()) return k;
    return -1;
}

// The row being valued, as the shared evaluation hands it back to this engine's routines.
struct Valutazione {
    CalcoloBustaContext* ctx;
    char* altriDati;
    int riga;
};

void erroreFormula(const char* testo) {
    sbErroreBusta(99, testo);
}

void risolviOperando(labor::FormulaVoce& f, std::string& token) {
    const auto* v = static_cast<const Valutazione*>(f.stato);
    sbLeggiCampoFormula(v->ctx, token, v->riga);
}

void applicaOperatore(labor::FormulaVoce& f, Dec sinistro, Dec destro, char operatore,
                      Dec& risultato) {
    const auto* v = static_cast<const Valutazione*>(f.stato);
    sbApplicaOperatore(v->ctx, v->altriDati, sinistro, destro, operatore, risultato, v->riga);
}

// The evaluation of row `v.riga`'s formula: its operands are field codes and "Cn" items.
labor::FormulaVoce formulaVoce(Valutazione& v) {
    labor::FormulaVoce f;
    f.codice = codiceRiga(v.ctx, v.riga);
    f.stato = &v;
    f.risolviOperando = risolviOperando;
    f.applicaOperatore = applicaOperatore;
    f.mostraErrore = erroreFormula;
    return f;
}

int leggiDefinizione(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0);
}

// The layout of each archive that formulas read, by the selector's number.
const pds::Tracciato* tracciatoArchivio(int numero) {
    switch (numero) {
        case 2:
            return &pds::istat::tracciato;
        case 13:
            return &bu::tracciato;
        case 15:
            return &pds::dip::tracciato;
        case 16:
            return &pds::dipa::tracciato;
        case 17:
            return &pds::ditte::tracciato;
        case 22:
        case 25:
            return &ab::tracciato;
        default:
            return nullptr;
    }
}

}  // namespace

int fnLeggiArchivioOperando(CalcoloBustaContext* ctx, int numero, char* buffer, int /*riga*/) {
    const char* fonte = nullptr;
    switch (numero) {
        case 2:
            return labor::svc4::LeggiArchivioLire_Euro(pds::intero(ctx->recordBusta, bu::BU_ANNO),
                                                       0, '5', "/usr/pag/base/istat", buffer,
                                                       0) == 1
                       ? 1
                       : 0;
        case 13:
            fonte = ctx->recordBusta;
            break;
        case 15:
            fonte = ctx->anagraficaDipendente;
            break;
        case 16:
            fonte = ctx->datiSupplementariDipendente;
            break;
        case 17:
            fonte = ctx->recordDitta;
            break;
        case 22:
            fonte = ctx->altriDatiBusta;
            break;
        case 25:
            fonte = ctx->datiNuovoConguaglio;
            break;
        default:
            return 0;
    }
    if (fonte == nullptr) return 0;
    std::memcpy(buffer, fonte, DIMENSIONE_RECORD);
    return 1;
}

void sbLeggiImportoCausaleRiferita(CalcoloBustaContext* ctx, std::string& token, int n) {
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    const int letto = leggiDefinizione(codiceRiga(ctx, n), definizione.data());
    if (letto != 1) {
        if (letto == 0)
            sbErroreBusta(99, fmt::format(" Attenzione !! Cod.Causale <{}> non e' piu' presente "
                                          "in archivio ",
                                          codiceRiga(ctx, n))
                                  .c_str());
        else
            sbErroreAperturaArchivio(ARCHIVIO_CAUSA, isam::get_iserrno());
        return;
    }
    int posizione = 0;
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) return;
        posizione = posizione * 10 + (token[i] - '0');
        if (posizione > 99) return;
    }
    if (posizione < 1 || posizione > ca::CA_CAUSALI_RIFERIMENTO.ripetizioni) return;
    const int codice = pds::intero(definizione.data(), ca::CA_CAUSALI_RIFERIMENTO, posizione - 1);
    if (codice == 0) return;
    // The same item named twice in the list means its second row of the payslip, and so on.
    int precedenti = 0;
    for (int i = 0; i < posizione - 1; ++i)
        if (pds::intero(definizione.data(), ca::CA_CAUSALI_RIFERIMENTO, i) == codice) ++precedenti;
    for (int r = 0; r < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, r) != 0; ++r) {
        if (codiceRiga(ctx, r) != codice) continue;
        if (precedenti-- > 0) continue;
        const Dec totale = valori::importo(riga(ctx, r));
        token = labor::fnTestoImportoFormulaVoce(totale, euro());
        return;
    }
}

void sbLeggiCampoFormula(CalcoloBustaContext* ctx, std::string& token, int n) {
    // An operator with nothing before it (a leading minus) takes 0 as its left operand.
    if (token.empty()) {
        token = "0";
        return;
    }
    if (!token.empty() && (token[0] == 'C' || token[0] == 'c') && token.size() > 1 &&
        std::isdigit(static_cast<unsigned char>(token[1]))) {
        sbLeggiImportoCausaleRiferita(ctx, token, n);
        return;
    }
    const std::string codice = token;
    token = "0";
    if (codice.size() != 4) {
        if (formulaCorrente != nullptr)
            labor::sbRifiutaFormulaVoce(
                *formulaCorrente,
                fmt::format("l'operando \"{}\" non e' un codice di campo", codice));
        return;
    }
    isam::ArchivioAperto formule(ARCHIVIO_FORMULE, 'r', 'm');
    if (!formule) {
        sbErroreAperturaArchivio(ARCHIVIO_FORMULE, formule.errore());
        return;
    }
    std::vector<char> voce(static_cast<std::size_t>(formule.lunghezzaRecord()), ' ');
    if (voce.size() < static_cast<std::size_t>(fo::FO_ARCHIVIO.fine())) return;
    pds::setTesto(voce.data(), fo::FO_CODICE, codice);
    if (formule.leggiEsatto(voce) != 0) return;
    const std::string_view selettore = pds::testo(voce.data(), fo::FO_ARCHIVIO);
    if (selettore.size() < 3 || !std::isdigit(static_cast<unsigned char>(selettore[1])) ||
        !std::isdigit(static_cast<unsigned char>(selettore[2])))
        return;
    const int numero = (selettore[1] - '0') * 10 + (selettore[2] - '0');
    const pds::Tracciato* layout = tracciatoArchivio(numero);
    const int campo = pds::intero(voce.data(), fo::FO_NUMERO_CAMPO);
    if (layout == nullptr || campo < 1 || campo > static_cast<int>(layout->campi.size())) {
        if (formulaCorrente != nullptr)
            labor::sbRifiutaFormulaVoce(
                *formulaCorrente,
                fmt::format("il campo \"{}\" non e' nel tracciato del suo archivio", codice));
        return;
    }
    std::vector<char> buffer(DIMENSIONE_RECORD, '\0');
    if (fnLeggiArchivioOperando(ctx, numero, buffer.data(), n) != 1) return;
    token = labor::fnTestoCampoFormulaVoce(
        buffer.data(), layout->campi[static_cast<std::size_t>(campo - 1)], euro());
}

void sbApplicaOperatore(CalcoloBustaContext* ctx, char* altriDati, Dec sinistro, Dec destro,
                        char operatore, Dec& risultato, int n) {
    if (rigaTrsin(ctx, n) && altriDati != nullptr) {
        const int k = slotTrsinLibero(altriDati);
        if (k >= 0)
            pds::setDec(altriDati, ab::AB_SINDACALI_SECONDI, operatore == '%' ? destro : sinistro,
                        k);
    }
    Valutazione v{ctx, altriDati, n};
    labor::FormulaVoce f = formulaVoce(v);
    risultato = labor::fnOperazioneFormulaVoce(f, sinistro, destro, operatore);
}

void sbApplicaPrecedenzaOperatori(CalcoloBustaContext* ctx, char* altriDati,
                                  std::vector<Dec>& operandi, std::string& operatori, int n) {
    Valutazione v{ctx, altriDati, n};
    labor::FormulaVoce f = formulaVoce(v);
    labor::sbRiduciGruppoFormulaVoce(f, operandi, operatori);
}

int fnValutaFormulaCausale(CalcoloBustaContext* ctx, char* altriDati, FormulaCausale& f,
                           const std::string& formula, std::size_t inizio, Dec& risultato, int n) {
    Valutazione v{ctx, altriDati, n};
    labor::FormulaVoce voce = formulaVoce(v);
    voce.valida = f.valida;
    labor::FormulaVoce* const precedente = formulaCorrente;
    formulaCorrente = &voce;
    const int fine = labor::fnValutaFormulaVoce(voce, formula, inizio, risultato);
    formulaCorrente = precedente;
    f.valida = voce.valida;
    return fine;
}

int sbValorizzaCausaliCovelTrsin(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* r = riga(ctx, n);
    Dec valore = unitario(r);
    int codiceSindacato = 0;
    if (pds::lettera(ctx->recordBusta, bu::BU_FLAG_CALCOLO) == 'S') {
        FormulaCausale f;
        f.definizione.assign(DIMENSIONE_RECORD, '\0');
        if (leggiDefinizione(codiceRiga(ctx, n), f.definizione.data()) == 1) {
            std::string testo(pds::testo(f.definizione.data(), ca::CA_FORMULA));
            while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\0'))
                testo.pop_back();
            fnValutaFormulaCausale(ctx, altriDati, f, testo, 0, valore, n);
            codiceSindacato = pds::intero(f.definizione.data(), ca::CA_SINDACATO);
        } else {
            valore = Dec{};
        }
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    }
    if (personalizzazione(r, "COVEL")) {
        const Dec a = arrotonda(valore.segno() < 0 ? -valore : valore, 0);
        pds::setDec(ctx->recordBusta, bu::BU_IMPORTO_COVEL, a);
    } else if (rigaTrsin(ctx, n) && altriDati != nullptr) {
        Dec a = arrotonda(valore.segno() < 0 ? -valore : valore, 0);
        const int k = slotTrsinLibero(altriDati);
        if (k >= 0) {
            const Dec q = quantita(r);
            if (!q.zero()) a = a * q;
            pds::setDec(altriDati, ab::AB_QUOTE_SINDACALI, a, k);
            const int supplementare =
                pds::intero(ctx->datiSupplementariDipendente, pds::dipa::DA_SINDACATO);
            if (supplementare != 0)
                pds::setIntero(altriDati, ab::AB_SINDACATI, supplementare, k);
            else if (codiceSindacato != 0)
                pds::setIntero(altriDati, ab::AB_SINDACATI, codiceSindacato, k);
        }
    }
    return 0;
}

}  // namespace kal::payslip
