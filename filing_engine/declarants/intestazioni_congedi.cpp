/*
 * These routines put the explanatory text in front of lists of workers whose leave items lack a
 * tax code or a date. Each takes the company number and passes one fixed Italian text to
 * fnScriviMessaggioReport, keeping no state, so they can be called in any order. The two
 * parental-leave headings share congedoParentale, which joins a common body with the kind of leave
 * and a closing instruction; the other two hold their whole text.
 */
#include "filing_engine/declarants/intestazioni_congedi.hpp"

#include <string>

#include "filing_engine/archives/report.hpp"

namespace kal::filing {

namespace {

// The hourly and daily parental-leave headings differ in the kind of leave and in where the
// child's tax code is entered.
std::string congedoParentale(const char* tipo, const char* dove) {
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // added. Each later + then appends to that string, and the line break before dove puts the
    // closing instruction on a line of its own.
    return std::string(
               "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di "
               "un congedo parentale ") +
           tipo +
           ", per il quale non e' stato specificato il codice fiscale del figlio.\n"
           "L'assenza del codice fiscale del figlio comportera' la formazione di una denuncia "
           "Uniemens incompleta, con particolare riferimento all'individuazione del codice evento "
           "copertura settimanale e giornaliera e al riporto del codice a credito utile al "
           "conguaglio delle somme anticipate dal datore di lavoro.\n" +
           dove;
}

}  // namespace

void sbIntestazioneCongedoPaternita(int azienda) {
    fnScriviMessaggioReport(
        azienda,
        "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di un congedo di "
        "paternita' obbligatorio di cui all'art.27-bis del D.Lgs n.151/2001 introdotto dal D.Lgs "
        "n.105/2022, per il quale non e' stato specificato ne' il codice fiscale del figlio, ne' "
        "l'eventuale data di inizio fruizione.\n"
        "Occorre specificare una delle suddette informazioni (alternative tra loro) per la "
        "corretta e completa formazione della denuncia Uniemens.\n"
        "Rientrare quindi in busta paga, inserire le informazioni mancanti in corrispondenza della "
        "causale di congedo e rieseguire il calcolo della denuncia Uniemens.");
}

void sbIntestazioneCongedoParentaleOre(int azienda) {
    // The string built here is a temporary that lives until the whole call ends, so the c_str()
    // pointer is good only while the message is being written.
    fnScriviMessaggioReport(
        azienda, congedoParentale("ad ore",
                                  "Rientrare quindi in busta paga, inserire il codice fiscale del "
                                  "figlio nella causale di congedo parentale ad ore e rieseguire "
                                  "il calcolo della denuncia Uniemens.")
                     .c_str());
}

void sbIntestazioneCongedoParentaleGiorni(int azienda) {
    // The \xe0 escape is one byte, the accented a of Latin-1. A hex escape takes in every hex
    // digit after it, so the next character must not be 0-9 or a-f; here it is a comma.
    fnScriviMessaggioReport(
        azienda, congedoParentale("a giorni",
                                  "Rientrare quindi nel prospetto di maternit\xe0, inserire il "
                                  "codice fiscale del figlio e rieseguire il calcolo della "
                                  "denuncia Uniemens.")
                     .c_str());
}

void sbIntestazioneLegge104(int azienda) {
    // The same one-byte accent is used in this text, and the space after it ends the escape.
    fnScriviMessaggioReport(
        azienda,
        "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di una causale "
        "relativa ad un'assenza Legge 104/92 per la quale non e' stato specificato il codice "
        "fiscale del dante causa.\n"
        "L'assenza del codice fiscale del dante causa comporter\xe0 la formazione di una denuncia "
        "Uniemens incompleta, con particolare riferimento alla sezione della copertura "
        "giornaliera e alla sezione Informazioni aggiuntive in cui viene riportato il codice a "
        "credito utile al conguaglio delle somme anticipate dal datore di lavoro.\n"
        "Rientrare quindi in busta paga, inserire il codice fiscale del dante causa nella causale "
        "relativa all'assenza Legge 104/92 e rieseguire il calcolo della denuncia Uniemens.");
}

}  // namespace kal::filing
