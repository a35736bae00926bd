/*
 * Runs an arithmetic step, copy, clear or rounding and, when the binding yields a work area, files
 * a line that shows it. The usual path resolves the operands' addresses from their descriptors,
 * composes the text of the inputs, runs the operation, then reads the result back for the end of
 * the line. That order matters because the result may overwrite an input. Sum, difference, product
 * and quotient share passoBinario, or passoIntero when one operand is a whole number; the other
 * steps arrange the same sequence themselves. A line is filed whatever result code the operation
 * gives.
 */
#include "platform/calctrace/passi_log.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/base/aritmetica.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/calctrace/riga_passo.hpp"
#include "platform/calctrace/testi_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::calclog {

namespace {

using core::Dec;
using Operazione = int (*)(const char*, const char*, char*);

// Size of a decimal field wherever a function takes no length of its own, and of the local buffers
// that carry a whole number into the base library.
constexpr int LUNGHEZZA_DECIMALE = 7;

// A null address or a length outside 1 to 16 yields a default Dec without reading memory. A
// 40-byte copy in movebyte_log therefore still gets its line, but the value shown there does not
// come from the bytes copied.
Dec valore(const char* campo, int lunghezza = LUNGHEZZA_DECIMALE) {
    if (campo == nullptr || lunghezza < 1 || lunghezza > 16) return Dec();
    return Dec::carica(campo, lunghezza);
}

// The operand as the line shows it, read before the step so that a result written over it does
// not change what the line says of it; appended to `testo`.
void aggiungiOperando(std::string& testo, const LogCalcoliBinding& binding, const char* indirizzo,
                      const LogCalcoliArg& arg) {
    // The blank is added only after a label, so an operand without one shows its bare value.
    if (aggiungiDescrizione(testo, binding, indirizzo, arg)) testo += ' ';
    // The label is looked up with the address as passed, since the descriptor's offset travels
    // beside it; the value needs the resolved address.
    aggiungiImporto(testo, valore(indirizzoOperando(indirizzo, arg)));
}

std::string operando(const LogCalcoliBinding& binding, const char* indirizzo,
                     const LogCalcoliArg& arg) {
    std::string testo;
    aggiungiOperando(testo, binding, indirizzo, arg);
    return testo;
}

// The name comes before the number: 26 with "Giorni retribuiti" gives "Giorni retribuiti 26", and
// with a null or empty name just "26".
std::string intero(int n, const char* testo) {
    if (testo == nullptr || *testo == '\0') return std::to_string(n);
    return fmt::format("{} {}", testo, n);
}

// Records "marker label of the result: <operands> = value of the result", built in one text.
void registraEsito(AreaLavoroLog& area, int campo, const char* marcatore,
                   const LogCalcoliBinding& binding, const char* risultato,
                   const LogCalcoliArg& dr, std::string_view calcolo) {
    // Room for the operands' text twice over, which holds the usual label and value of the
    // result as well: the line is allocated once.
    std::string riga = inizioRiga(marcatore, 2 * calcolo.size());
    // Without a label for the result the line goes straight from the marker to the calculation,
    // with no stray colon.
    if (aggiungiDescrizione(riga, binding, risultato, dr)) riga += ": ";
    riga += calcolo;
    riga += " = ";
    // The result is read from its field here, so the call must come after the operation. If the
    // operation failed, the line shows whatever the field then holds.
    aggiungiImporto(riga, valore(indirizzoOperando(risultato, dr)));
    area.aggiungi(campo, std::move(riga));
}

// The labels take the addresses as passed (a, b, risultato), the operation takes the resolved ones
// (pa, pb, pr); swapping them would apply a field's offset twice or not at all.
int passoBinario(Operazione operazione, const char* simbolo, const char* coda,
                 const LogCalcoliBinding& binding, int campo, const char* marcatore, const char* a,
                 const LogCalcoliArg& da, const char* b, const LogCalcoliArg& db, char* risultato,
                 const LogCalcoliArg& dr) {
    const char* pa = indirizzoOperando(a, da);
    const char* pb = indirizzoOperando(b, db);
    char* pr = indirizzoOperando(risultato, dr);
    AreaLavoroLog* area = areaDi(binding);
    // With no log the operation runs directly and no text is composed.
    if (area == nullptr) return operazione(pa, pb, pr);
    // The operands' text of the line, read before the step, in a text of the thread that keeps
    // its room from one step to the next (nothing logs while a line is composed).
    thread_local std::string calcolo;
    // Drops the previous step's text but keeps the capacity.
    calcolo.clear();
    aggiungiOperando(calcolo, binding, a, da);
    calcolo += ' ';
    calcolo += simbolo;
    calcolo += ' ';
    aggiungiOperando(calcolo, binding, b, db);
    calcolo += coda;
    // Stands between the two halves of the line. With a = 10,00 and b = 5,00 summed into a, the
    // line reads 10,00 + 5,00 = 15,00; composing the operands afterwards would show 15,00 + 5,00.
    const int rc = operazione(pa, pb, pr);
    registraEsito(*area, campo, marcatore, binding, risultato, dr, calcolo);
    return rc;
}

// Operations with a whole operand: the base library's operation with n as a decimal.
int passoIntero(Operazione operazione, const char* simbolo, const LogCalcoliBinding& binding,
                int campo, const char* marcatore, int n, const char* testoN, const char* a,
                const LogCalcoliArg& da, char* risultato, const LogCalcoliArg& dr) {
    // The whole number becomes an ordinary decimal in a local buffer, so the operation receives it
    // as its second operand: the multiplier in a product, the divisor in a quotient.
    char dn[LUNGHEZZA_DECIMALE];
    Dec::daIntero(n).salva(dn, LUNGHEZZA_DECIMALE);
    const char* pa = indirizzoOperando(a, da);
    char* pr = indirizzoOperando(risultato, dr);
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return operazione(pa, dn, pr);
    // Copied into a text before the operation runs, because the result may be written over a.
    const std::string calcolo =
        fmt::format("{} {} {}", operando(binding, a, da), simbolo, intero(n, testoN));
    const int rc = operazione(pa, dn, pr);
    registraEsito(*area, campo, marcatore, binding, risultato, dr, calcolo);
    return rc;
}

}  // namespace

int piu_dec_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr) {
    return passoBinario(base::piu_dec, "+", "", binding, campo, marcatore, a, da, b, db, risultato,
                        dr);
}

int meno_dec_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                 LogCalcoliArg dr) {
    return passoBinario(base::meno_dec, "-", "", binding, campo, marcatore, a, da, b, db, risultato,
                        dr);
}

int mul_buf_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr) {
    return passoBinario(base::mul_buf, "x", "", binding, campo, marcatore, a, da, b, db, risultato,
                        dr);
}

int div_buf_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr) {
    return passoBinario(base::div_buf, ":", "", binding, campo, marcatore, a, da, b, db, risultato,
                        dr);
}

// A percentage step reads "<amount label> x <rate label> = 7,00% di 1.025,00 = 71,75": the rate
// and the amount it is taken of stand together in the form " = <rate>% di <amount>", which the
// monthly declaration reads back from a payslip's log (the base of the IVS reduction, of the
// contribution cut).
int perc_dec_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* percentuale, LogCalcoliArg dp, char* risultato,
                 LogCalcoliArg dr) {
    // Composed here and not in passoBinario because the rate is shown before the amount and the
    // labels stand apart from the values.
    const char* pa = indirizzoOperando(a, da);
    const char* pp = indirizzoOperando(percentuale, dp);
    char* pr = indirizzoOperando(risultato, dr);
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return base::perc_dec(pa, pp, pr);
    const std::string etichettaA = descrizioneOperando(binding, a, da);
    const std::string etichettaP = descrizioneOperando(binding, percentuale, dp);
    std::string etichette = etichettaA;
    // The sign joins two labels only when both exist. With one label that label stands alone, and
    // with none the text still begins with " = ", so the form read back later survives.
    if (!etichettaA.empty() && !etichettaP.empty()) etichette += " x ";
    etichette += etichettaP;
    // The rate comes first although it is the second operand: 1.025,00 at 7,00 gives "= 7,00% di
    // 1.025,00", and the result 71,75 follows once the step has run.
    const std::string calcolo = fmt::format("{} = {}% di {}", etichette, testoImporto(valore(pp)),
                                            testoImporto(valore(pa)));
    const int rc = base::perc_dec(pa, pp, pr);
    registraEsito(*area, campo, marcatore, binding, risultato, dr, calcolo);
    return rc;
}

int mul_intdec_log(LogCalcoliBinding binding, int campo, const char* marcatore, int n,
                   const char* testoN, const char* a, LogCalcoliArg da, char* risultato,
                   LogCalcoliArg dr) {
    return passoIntero(base::mul_buf, "x", binding, campo, marcatore, n, testoN, a, da, risultato,
                       dr);
}

int div_intdec_log(LogCalcoliBinding binding, int campo, const char* marcatore, int n,
                   const char* testoN, const char* a, LogCalcoliArg da, char* risultato,
                   LogCalcoliArg dr) {
    // The whole number divides: 260,00 with n = 26 is shown as 260,00 : 26 and gives 10,00.
    return passoIntero(base::div_buf, ":", binding, campo, marcatore, n, testoN, a, da, risultato,
                       dr);
}

int div_per_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* importo,
                LogCalcoliArg di, const char* divisore, LogCalcoliArg dd,
                const char* moltiplicatore, LogCalcoliArg dm) {
    char* pi = indirizzoOperando(importo, di);
    const char* pd = indirizzoOperando(divisore, dd);
    const char* pm = indirizzoOperando(moltiplicatore, dm);
    AreaLavoroLog* area = areaDi(binding);
    std::string calcolo;
    // All three operands are captured now, as importo is about to be overwritten twice.
    if (area != nullptr) {
        calcolo =
            fmt::format("{} : {} x {}", operando(binding, importo, di),
                        operando(binding, divisore, dd), operando(binding, moltiplicatore, dm));
    }
    // The quotient passes through importo itself: 1.300,00 : 26 leaves 50,00 there, and x 20 makes
    // it 1.000,00. Whatever the quotient loses when stored carries into the product, and the
    // multiplier is read only after that store, so it must not be the same field as importo.
    const int rcDivisione = base::div_buf(pi, pd, pi);
    const int rc = base::mul_buf(pi, pm, pi);
    if (area != nullptr)
        registraEsito(*area, campo, marcatore, binding, importo, di, calcolo);
    // The multiplication runs even after a failed division. The division's code wins when it is
    // not 0; otherwise the multiplication's code is returned.
    return rcDivisione != 0 ? rcDivisione : rc;
}

int div_perint_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* importo,
                   LogCalcoliArg di, const char* divisore, LogCalcoliArg dd, int moltiplicatore,
                   const char* testoMoltiplicatore) {
    // The multiplier sits in a buffer of its own, so storing the quotient in importo cannot alter
    // it.
    char dm[LUNGHEZZA_DECIMALE];
    Dec::daIntero(moltiplicatore).salva(dm, LUNGHEZZA_DECIMALE);
    char* pi = indirizzoOperando(importo, di);
    const char* pd = indirizzoOperando(divisore, dd);
    AreaLavoroLog* area = areaDi(binding);
    std::string calcolo;
    if (area != nullptr) {
        calcolo = fmt::format("{} : {} x {}", operando(binding, importo, di),
                              operando(binding, divisore, dd),
                              intero(moltiplicatore, testoMoltiplicatore));
    }
    const int rcDivisione = base::div_buf(pi, pd, pi);
    const int rc = base::mul_buf(pi, dm, pi);
    if (area != nullptr)
        registraEsito(*area, campo, marcatore, binding, importo, di, calcolo);
    return rcDivisione != 0 ? rcDivisione : rc;
}

int movebyte_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* destinazione,
                 LogCalcoliArg dd, const char* sorgente, LogCalcoliArg ds, int lunghezza) {
    char* pd = indirizzoOperando(destinazione, dd);
    const char* ps = indirizzoOperando(sorgente, ds);
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) {
        base::movebyte(pd, ps, lunghezza);
        return 0;
    }
    // The source is described before the copy, in case the two areas overlap. Its bytes are shown
    // as a decimal of `lunghezza` bytes, whatever they hold.
    const std::string origine =
        voce(descrizioneOperando(binding, sorgente, ds), valore(ps, lunghezza));
    base::movebyte(pd, ps, lunghezza);
    const std::string etichetta = descrizioneOperando(binding, destinazione, dd);
    registraRiga(*area, campo, marcatore,
                 etichetta.empty() ? origine : etichetta + " = " + origine);
    return 0;
}

int cfinit_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* record,
               LogCalcoliArg dc, int lunghezza, int tipo) {
    // base::cfinit takes the record and the offset separately, so the address is not resolved
    // beforehand; a descriptor of kind 0 means the field starts at the address passed.
    const int offset = dc.tipo == ARG_NUMERO ? dc.valore : 0;
    AreaLavoroLog* area = areaDi(binding);
    const int rc = base::cfinit(record, offset, lunghezza, tipo);
    if (area == nullptr) return rc;
    std::string etichetta = descrizioneOperando(binding, record, dc);
    // Reached only with a text descriptor that is null or empty, as a field descriptor yields at
    // least "campo +<offset>".
    if (etichetta.empty()) etichetta = "Campo";
    const std::string testo =
        tipo == base::TIPO_DECIMALE
            ? etichetta + " = " + testoImporto(valore(record + offset, lunghezza))
            : etichetta + " azzerato";
    registraRiga(*area, campo, marcatore, testo);
    return rc;
}

int KalArrot_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* importo,
                 LogCalcoliArg di, int unita, int decimali, int lunghezza, int precisione,
                 int modo) {
    char* pi = indirizzoOperando(importo, di);
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return base::KalArrot(pi, unita, decimali, lunghezza, precisione, modo);
    // The value before rounding is saved because KalArrot works in place; `lunghezza` sizes this
    // reading and the one after it.
    const std::string prima =
        voce(descrizioneOperando(binding, importo, di), valore(pi, lunghezza));
    const int rc = base::KalArrot(pi, unita, decimali, lunghezza, precisione, modo);
    // A unit other than 0 decides the wording alone, and `decimali` is then left out of the line:
    // unit 5 reads "a multipli di 5", unit 0 with 2 decimals reads "a 2 decimali".
    const std::string calcolo =
        unita != 0 ? fmt::format("arrotondamento di {} a multipli di {}", prima, unita)
                   : fmt::format("arrotondamento di {} a {} decimali", prima, decimali);
    registraRiga(*area, campo, marcatore, calcolo + " = " + testoImporto(valore(pi, lunghezza)));
    return rc;
}

int ArrotondLire_Euro_log(LogCalcoliBinding binding, int campo, const char* marcatore,
                          char* importo, LogCalcoliArg di, int modo, int flagEuro) {
    char* pi = indirizzoOperando(importo, di);
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return labor::svc4::fnArrotondLire_EuroW32(pi, modo, flagEuro);
    const std::string prima = voce(descrizioneOperando(binding, importo, di), valore(pi));
    const int rc = labor::svc4::fnArrotondLire_EuroW32(pi, modo, flagEuro);
    // Any flag but 1 reads as lire whatever the mode; with flag 1, mode 1 reads as whole euro and
    // other modes as cents. This picks only the words, while the service receives both values
    // unchanged.
    const char* unita = flagEuro != 1 ? "alla lira" : (modo == 1 ? "all'euro" : "al centesimo");
    registraRiga(
        *area, campo, marcatore,
        fmt::format("arrotondamento di {} {} = {}", prima, unita, testoImporto(valore(pi))));
    return rc;
}

}  // namespace kal::calclog
