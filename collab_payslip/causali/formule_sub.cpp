#include "collab_payslip/causali/formule_sub.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/pag/istat.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/formula_voce.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace ca = pds::causa;
namespace fo = pds::formule;
namespace rcb = pds::riga_causale_busta;
using pds::host_busta::leggiParola;
using pds::host_busta::scriviParola;

constexpr const char* ARCHIVIO_FORMULE = "/usr/sub/base/formule";

// The sources a field code names, by the two digits of its source text.
enum Fonte {
    FONTE_ISTAT = 1,
    FONTE_COSTO = 3,
    FONTE_INAIL = 4,
    FONTE_BUSTA = 5,
    FONTE_CAUSALI = 6,
    FONTE_ANAGRAFICA = 7,
    FONTE_NUMERICA = 8,
    FONTE_DITTA = 9,
};

bool euro() {
    return valoriModuloSub().flagValuta != 0;
}

bool cifra(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The layout of each source, our catalogue's; nullptr for a number that names none.
const pds::Tracciato* tracciatoFonte(int numero) {
    switch (numero) {
        case FONTE_ISTAT:
            return &pds::istat::tracciato;
        case FONTE_COSTO:
            return &pds::costo::tracciato;
        case FONTE_INAIL:
            return &pds::inail::tracciato;
        case FONTE_BUSTA:
            return &sb::tracciato;
        case FONTE_CAUSALI:
            return &scb::tracciato;
        case FONTE_ANAGRAFICA:
            return &pds::sub_dip::tracciato;
        case FONTE_NUMERICA:
            return &pds::sub_numerica::tracciato;
        case FONTE_DITTA:
            return &pds::sub_ditte::tracciato;
        default:
            return nullptr;
    }
}

// The two digits after the first character of a source text; 0 when they are not digits.
int numeroFonte(std::string_view fonte) {
    if (fonte.size() < 3 || !cifra(fonte[1]) || !cifra(fonte[2])) return 0;
    return (fonte[1] - '0') * 10 + (fonte[2] - '0');
}

// "Cn": an item of the definition's list.
bool operandoVoce(const std::string& testo) {
    return testo.size() > 1 && (testo[0] == 'C' || testo[0] == 'c') && cifra(testo[1]);
}

// The record read into the caller's 2,048 bytes.
void copiaRecord(char* record, const std::vector<char>& letto) {
    std::memcpy(record, letto.data(),
                std::min(letto.size(), static_cast<std::size_t>(LUNGHEZZA_RECORD)));
}

// The reference month and year row n names; both 0 when it names none.
bool riferimento(const CalcoloBustaSubContext* ctx, int n, int& mese, int& anno) {
    mese = leggiParola(ctx->righe[n], rcb::RCB_MESE_RIFERIMENTO);
    anno = leggiParola(ctx->righe[n], rcb::RCB_ANNO_RIFERIMENTO);
    return mese != 0 && anno != 0;
}

// True when the archive is open; else the user is told which archive could not be opened.
bool aperto(const isam::ArchivioAperto& archivio, std::string_view nome) {
    if (archivio) return true;
    sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", archivio.errore(), nome));
    return false;
}

// Reads by key the record whose key stands in `record` from a shared table: 1 read, 0 not
// (an archive that cannot be opened is told).
int leggiTabella(const char* percorso, char* record) {
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!aperto(archivio, percorso)) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), record, std::min(r.size(), static_cast<std::size_t>(LUNGHEZZA_RECORD)));
    if (archivio.leggiEsatto(r) != 0) return 0;
    copiaRecord(record, r);
    return 1;
}

// The reference month's payslip of row n (the current payslip's kind and number) into `record`:
// 1 read, 0 it does not exist, -1 "buste" cannot be opened (told).
int leggiBustaRiferimento(const CalcoloBustaSubContext* ctx, int mese, int anno, char* record) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!aperto(buste, "buste")) return -1;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, pds::intero(ctx->busta, sb::SB_COLLABORATORE));
    pds::setIntero(r.data(), sb::SB_MESE, mese);
    pds::setLettera(r.data(), sb::SB_GENERE, pds::lettera(ctx->busta, sb::SB_GENERE));
    pds::setIntero(r.data(), sb::SB_NUMERO, pds::intero(ctx->busta, sb::SB_NUMERO));
    if (buste.leggiEsatto(r) != 0) return 0;
    if (record != nullptr) copiaRecord(record, r);
    return 1;
}

// The reference of row n checked against the payslips: a month without a payslip is told once
// and the row's reference cleared, so that the current payslip is used from then on. False
// when "buste" cannot be opened.
bool verificaRiferimento(CalcoloBustaSubContext* ctx, int n) {
    int mese = 0, anno = 0;
    if (!riferimento(ctx, n, mese, anno)) return true;
    const int letta = leggiBustaRiferimento(ctx, mese, anno, nullptr);
    if (letta < 0) return false;
    if (letta == 0) {
        fnMessaggioSub(3, 12, 0, 12,
                       "Nel mese ed anno di riferimento specificati nella causale, non sono "
                       "state trovate buste paga.\nCome riferimento sar\xe0 utilizzata la busta "
                       "attualmente in elaborazione.");
        scriviParola(ctx->righe[n], rcb::RCB_MESE_RIFERIMENTO, 0);
        scriviParola(ctx->righe[n], rcb::RCB_ANNO_RIFERIMENTO, 0);
    }
    return true;
}

// The item of the reference month's stored pay-item record ('C' of "cbuste", kind 'B', number
// 0): its amount, or nothing when the record or the item is not there. False when "cbuste"
// cannot be opened.
bool importoRegistrato(const CalcoloBustaSubContext* ctx, int mese, int anno, int codice,
                       std::optional<Dec>& importo) {
    isam::ArchivioAperto cbuste("cbuste", 'r', 'm');
    if (!aperto(cbuste, "cbuste")) return false;
    std::vector<char> r(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), scb::SCB_TIPO, 'C');
    pds::setIntero(r.data(), scb::SCB_ANNO, anno);
    pds::setIntero(r.data(), scb::SCB_COLLABORATORE,
                   pds::intero(ctx->busta, sb::SB_COLLABORATORE));
    pds::setIntero(r.data(), scb::SCB_MESE, mese);
    pds::setLettera(r.data(), scb::SCB_GENERE, 'B');
    pds::setIntero(r.data(), scb::SCB_NUMERO, 0);
    if (cbuste.leggiEsatto(r) != 0) return true;
    for (int j = 0; j < scb::SCB_CODICE.ripetizioni; ++j) {
        const int c = pds::intero(r.data(), scb::SCB_CODICE, j);
        if (c == 0) break;
        if (c == codice) {
            importo = pds::dec(r.data(), scb::SCB_IMPORTO, j);
            break;
        }
    }
    return true;
}

struct Valutazione {
    CalcoloBustaSubContext* ctx;
    int riga;
};

void erroreFormula(const char* testo) {
    sbErroreSub(testo);
}

void risolvi(labor::FormulaVoce& f, std::string& operando) {
    const auto* v = static_cast<const Valutazione*>(f.stato);
    // A name that is neither an item of the list nor a code of the table refuses the text.
    if (!operandoVoce(operando) && operando.size() != static_cast<std::size_t>(fo::FO_CODICE.lunghezza)) {
        labor::sbRifiutaFormulaVoce(
            f, fmt::format("l'operando \"{}\" non e' un codice di campo", operando));
        operando = "0";
        return;
    }
    const std::string codice = operando;
    if (fnRisolviOperandoFormulaSub(v->ctx, operando, v->riga) != 0)
        labor::sbRifiutaFormulaVoce(
            f, fmt::format("il campo \"{}\" non e' nel tracciato del suo archivio", codice));
}

}  // namespace

int fnCaricaRecordFonteFormulaSub(CalcoloBustaSubContext* ctx, std::string_view fonte, int n,
                                  char* record) {
    const char* b = ctx->busta;
    const int azienda = pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA);
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    switch (numeroFonte(fonte)) {
        case FONTE_ISTAT:
            pds::setLettera(record, pds::istat::IS_TIPO, '5');
            pds::setIntero(record, pds::istat::IS_ANNO, anno);
            return leggiTabella("/usr/sub/base/istat", record);
        case FONTE_COSTO:
            pds::setIntero(record, pds::costo::CO_DITTA, azienda);
            pds::setIntero(record, pds::costo::CO_CENTRO,
                           pds::intero(b, sb::SB_CODICE_RIFERIMENTO_1));
            pds::setIntero(record, pds::costo::CO_SOTTOCENTRO,
                           pds::intero(b, sb::SB_CODICE_RIFERIMENTO_2));
            return leggiTabella("/usr/sub/base/costo", record);
        case FONTE_INAIL:
            pds::setLettera(record, pds::inail::IN_TIPO, euro() ? 'E' : 'R');
            pds::setIntero(record, pds::inail::IN_DITTA, azienda);
            pds::setIntero(record, pds::inail::IN_TABELLA, pds::intero(b, sb::SB_CODICE_INAIL));
            return leggiTabella("/usr/sub/base/inail", record);
        case FONTE_BUSTA: {
            int mese = 0, annoRif = 0;
            if (riferimento(ctx, n, mese, annoRif)) {
                const int letta = leggiBustaRiferimento(ctx, mese, annoRif, record);
                if (letta < 0) return 0;
                if (letta == 1) return 1;
            }
            std::memcpy(record, b, LUNGHEZZA_RECORD);
            return 1;
        }
        case FONTE_CAUSALI:
            sbRecordCausaliDaRigheSub(ctx, record);
            return 1;
        case FONTE_ANAGRAFICA:
            return labor::files::fnLAVAccessoAnagraficaDipendentiW32(record, anno, collaboratore,
                                                                     1, 1) == 0
                       ? 1
                       : 0;
        case FONTE_NUMERICA:
            return labor::files::fnLAVAccessoNumericaDipendentiW32(record, anno, collaboratore, 1,
                                                                   1) == 0
                       ? 1
                       : 0;
        case FONTE_DITTA:
            pds::setLettera(record, pds::sub_ditte::DS_TIPO, 'A');
            pds::setIntero(record, pds::sub_ditte::DS_DITTA, azienda);
            return leggiTabella("/usr/sub/base/ditte", record);
        default:
            return 0;
    }
}

void fnImportoCausaleFormulaSub(CalcoloBustaSubContext* ctx, std::string& testo, int n) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (!fnLeggiCausaleCodiceSub(codiceRiga(ctx, n), definizione.data())) return;
    int posizione = 0;
    for (std::size_t i = 1; i < testo.size(); ++i) {
        if (!cifra(testo[i])) return;
        posizione = posizione * 10 + (testo[i] - '0');
        if (posizione > ca::CA_CAUSALI_RIFERIMENTO.ripetizioni) return;
    }
    if (posizione < 1) return;
    const int codice = pds::intero(definizione.data(), ca::CA_CAUSALI_RIFERIMENTO, posizione - 1);
    if (codice == 0) return;
    std::optional<Dec> importo;
    int mese = 0, anno = 0;
    if (riferimento(ctx, n, mese, anno)) {
        if (!importoRegistrato(ctx, mese, anno, codice, importo)) return;
    } else {
        for (int r = 0; r < NUMERO_RIGHE && codiceRiga(ctx, r) != 0; ++r) {
            if (codiceRiga(ctx, r) != codice) continue;
            importo = importoRiga(ctx->righe[r]);
            break;
        }
    }
    if (importo) testo = labor::fnTestoImportoFormulaVoce(*importo, euro());
}

int fnRisolviOperandoFormulaSub(CalcoloBustaSubContext* ctx, std::string& testo, int n) {
    if (!verificaRiferimento(ctx, n)) return 0;
    if (operandoVoce(testo)) {
        fnImportoCausaleFormulaSub(ctx, testo, n);
        return 0;
    }
    const std::string codice = testo;
    testo = "0";
    isam::ArchivioAperto formule(ARCHIVIO_FORMULE, 'r', 'm');
    if (!aperto(formule, ARCHIVIO_FORMULE)) return 0;
    std::vector<char> voce(static_cast<std::size_t>(formule.lunghezzaRecord()), ' ');
    if (voce.size() < static_cast<std::size_t>(fo::FO_ARCHIVIO.fine())) return 0;
    pds::setTesto(voce.data(), fo::FO_CODICE, codice);
    if (formule.leggiEsatto(voce) != 0) return 0;
    const std::string fonte(pds::testo(voce.data(), fo::FO_ARCHIVIO));
    const pds::Tracciato* layout = tracciatoFonte(numeroFonte(fonte));
    if (layout == nullptr) return 0;
    const int campo = pds::intero(voce.data(), fo::FO_NUMERO_CAMPO);
    if (campo < 1 || campo > static_cast<int>(layout->campi.size())) return 1;
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    pds::recordVuoto(*layout, record.data(), LUNGHEZZA_RECORD);
    if (fnCaricaRecordFonteFormulaSub(ctx, fonte, n, record.data()) != 1) return 0;
    testo = labor::fnTestoCampoFormulaVoce(
        record.data(), layout->campi[static_cast<std::size_t>(campo - 1)], euro());
    return 0;
}

int fnValutaFormulaSub(CalcoloBustaSubContext* ctx, const std::string& testo, Dec& risultato,
                       int n) {
    Valutazione v{ctx, n};
    labor::FormulaVoce f;
    f.codice = codiceRiga(ctx, n);
    f.numeriNelTesto = true;
    f.stato = &v;
    f.risolviOperando = risolvi;
    f.mostraErrore = erroreFormula;
    return labor::fnValutaFormulaVoce(f, testo, 0, risultato);
}

void sbImportoRigaFormulaSub(char* riga) {
    const Dec unitario = pds::dec(riga, rcb::RCB_IMPORTO_UNITARIO);
    const Dec percentuale = pds::dec(riga, rcb::RCB_PERCENTUALE);
    const Dec quantita = pds::dec(riga, rcb::RCB_ORE);
    Dec importo = unitario;
    if (!percentuale.zero())
        importo = fnPercentualeSub(unitario, percentuale);
    else if (!quantita.zero())
        importo = unitario * quantita;
    pds::setDec(riga, rcb::RCB_IMPORTO, importo);
}

void sbValorizzaFormulaRigaSub(CalcoloBustaSubContext* ctx, int n) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (!fnLeggiCausaleCodiceSub(codiceRiga(ctx, n), definizione.data())) return;
    std::string testo(pds::testo(definizione.data(), ca::CA_FORMULA));
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\0'))
        testo.pop_back();
    ctx->rigaCorrente = n;
    Dec valore;
    fnValutaFormulaSub(ctx, testo, valore, n);
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, valore);
}

}  // namespace kal::collab
