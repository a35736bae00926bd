/*
 * Checks whether an accounting causale fits a numbered typology and, when it does not, builds the
 * Italian sentence that tells why. The rules are rows of one constant table that pairs a condition
 * in text form with a message ending, and each condition is parsed once into an object kept at the
 * same position as its row. A check finds the row by binary search, turns its address into an
 * index, evaluates the parsed condition at that index and composes the message if the condition
 * fails. This works only while the rows stay sorted by typology and the parsed list keeps the
 * order of the table. Two smaller tables, read independently of the check, tell which document
 * genres a typology admits for used goods and for travel agencies.
 */
#include "archive_objects/causali/regole_tipologia.hpp"

#include <algorithm>
#include <vector>

namespace kal::archivi {

namespace {

// One rule a typology, by increasing typology.
constexpr RegolaTipologia kRegole[] = {
    {2, "Blindata", Apertura::Acuta, "non risulta essere blintata."},
    {3, "!Blindata", Apertura::Acuta, "risulta essere blintata."},
    {4, "FldTipoRegistroIVA=64", Apertura::Acuta, "non \xe8 relativa ad una operazione contabile."},
    {5, "FldTipoMovimento=32", Apertura::Acuta,
     "non \xe8 relativa ad una operazione valida soltanto ai fini IVA."},
    {6, "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro delle vendite."},
    {7, "FldTipoRegistroIVA=2 & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nel registro delle vendite."},
    {8, "FldTipoRegistroIVA=1 & FldNotaDiVariazione & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nel registro delle vendite."},
    {9, "FldTipoRegistroCorrispettivi=32,64 & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nei registri dei corrispettivi."},
    {10, "FldTipoRegistroCorrispettivi=8 & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nei registri dei corrispettivi."},
    {11, "FldTipoRegistroCorrispettivi=16 & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nei registri dei corrispettivi."},
    {12,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64) & "
     "SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nei registri delle vendite e dei "
     "corrispettivi."},
    {13, "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8) & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nei registri delle vendite e dei "
     "corrispettivi."},
    {14,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16) & "
     "SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nei registri delle vendite e dei "
     "corrispettivi."},
    {15, "FldTipoRegistroIVA=16,32 & !FldNotaDiVariazione & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti."},
    {16, "FldTipoRegistroIVA=32 & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nel registro degli acquisti."},
    {17, "FldTipoRegistroIVA=16 & FldNotaDiVariazione & SeiFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nel registro degli acquisti."},
    {18, "FldTipoRegistroIVA=4,8 & FldTipoRegistroCorrispettivi=1,2", Apertura::Acuta,
     "non \xe8 relativa ad un corrispettivo."},
    {19, "FldTipoRegistroIVA=4,8 & FldTipoRegistroCorrispettivi=4", Apertura::Acuta,
     "non \xe8 relativa ad una ricevuta fiscale."},
    {20, "FldTipoRegistroIVA=4,8 & FldTipoRegistroCorrispettivi=1,2,4", Apertura::Acuta,
     "non \xe8 relativa ad un corrispettivo o ad una ricevuta fiscale."},
    {21, "FldTipoRegistroIVA=4,8,64 & FldTipoRegistroCorrispettivi=0,1,2,4", Apertura::Acuta,
     "non \xe8 relativa n\xe9 ad una operazione contabile n\xe9 ad un corrispettivo o ad una "
     "ricevuta fiscale."},
    {22, "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA non esigibile da riportare nel registro delle "
     "vendite."},
    {23, "FldTipoRegistroIVA=2 & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA non esigibile da riportare in detrazione "
     "nel registro delle vendite."},
    {24, "FldTipoRegistroIVA=1 & FldNotaDiVariazione & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA non esigibile da riportare in detrazione nel "
     "registro delle vendite."},
    {25, "FldTipoRegistroCorrispettivi=32,64 & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA non esigibile da riportare nei registri dei "
     "corrispettivi."},
    {26, "FldTipoRegistroCorrispettivi=8 & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA non esigibile da riportare nei registri dei "
     "corrispettivi."},
    {27, "FldTipoRegistroCorrispettivi=16 & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA non esigibile da riportare nei registri dei "
     "corrispettivi."},
    {28,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64) & "
     "FldFatturaInSospeso",
     Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA non esigibile da riportare nei registri delle "
     "vendite e dei corrispettivi."},
    {29, "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8) & FldFatturaInSospeso",
     Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA non esigibile da riportare nei registri "
     "delle vendite e dei corrispettivi."},
    {30,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16) & "
     "FldFatturaInSospeso",
     Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA non esigibile da riportare nei registri "
     "delle vendite e dei corrispettivi."},
    {31, "FldTipoRegistroIVA=16,32 & !FldNotaDiVariazione & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA non esigibile da riportare nel registro degli "
     "acquisti."},
    {32, "FldTipoRegistroIVA=32 & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA non esigibile da riportare nel registro "
     "degli acquisti."},
    {33, "FldTipoRegistroIVA=16 & FldNotaDiVariazione & FldFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA non esigibile da riportare nel registro "
     "degli acquisti."},
    {34, "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA ad esigibilit\xe0 differita da riportare nel "
     "registro delle vendite."},
    {35, "FldTipoRegistroIVA=2 & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA ad esigibilit\xe0 differita da riportare "
     "nel registro delle vendite."},
    {36, "FldTipoRegistroIVA=1 & FldNotaDiVariazione & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA ad esigibilit\xe0 differita da riportare nel "
     "registro delle vendite."},
    {37, "FldTipoRegistroCorrispettivi=32,64 & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA ad esigibilit\xe0 differita da riportare nei "
     "registri dei corrispettivi."},
    {38, "FldTipoRegistroCorrispettivi=8 & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA ad esigibilit\xe0 differita da riportare "
     "nei registri dei corrispettivi."},
    {39, "FldTipoRegistroCorrispettivi=16 & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA ad esigibilit\xe0 differita da riportare nei "
     "registri dei corrispettivi."},
    {40,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64) & "
     "FldFatturaIVAPerCassa",
     Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA ad esigibilit\xe0 differita da riportare nei "
     "registri delle vendite e dei corrispettivi."},
    {41, "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8) & FldFatturaIVAPerCassa",
     Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA ad esigibilit\xe0 differita da riportare in "
     "detrazione nei registri delle vendite e dei corrispettivi."},
    {42,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16) & "
     "FldFatturaIVAPerCassa",
     Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA ad esigibilit\xe0 differita da riportare nei "
     "registri delle vendite e dei corrispettivi."},
    {43, "FldTipoRegistroIVA=16,32 & !FldNotaDiVariazione & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una fattura con IVA ad esigibilit\xe0 differita da riportare nel "
     "registro degli acquisti."},
    {44, "FldTipoRegistroIVA=32 & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una nota di credito con IVA ad esigibilit\xe0 differita da riportare "
     "nel registro degli acquisti."},
    {45, "FldTipoRegistroIVA=16 & FldNotaDiVariazione & FldFatturaIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad una nota di debito con IVA ad esigibilit\xe0 differita da riportare nel "
     "registro degli acquisti."},
    {46, "FldTipoRegistroIVA=1,2,4,8 & FldIncassoPagamentoFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad un Incasso IVA di fattura in sospensione d'imposta da riportare nei "
     "registri delle vendite e dei corrispettivi."},
    {47, "FldTipoRegistroIVA=16,32 & FldIncassoPagamentoFatturaInSospeso", Apertura::Grave,
     "non \xe8 relativa ad un Pagamento IVA di fattura in sospensione d'imposta da riportare nei "
     "registri degli acquisti."},
    {48, "FldTipoRegistroIVA=1,2,4,8 & FldIncassoPagamentoIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad un Incasso IVA di fattura con IVA ad esigibilit\xe0 differita da "
     "riportare nei registri delle vendite e dei corrispettivi."},
    {49, "FldTipoRegistroIVA=16,32 & FldIncassoPagamentoIVAPerCassa", Apertura::Grave,
     "non \xe8 relativa ad un Pagamento IVA di fattura con IVA ad esigibilit\xe0 differita da "
     "riportare nei registri degli acquisti."},
    {50, "FldTipoRegistroIVA=1,2 & FldIVAPerCassaEsibilePerDecorrenza12Mesi", Apertura::Grave,
     "non \xe8 relativa ad un Incasso IVA di fattura con IVA differita esigibile per decorrenza 12 "
     "mesi da riportare nel registro delle vendite."},
    {51, "FldTipoRegistroIVA=4 & FldIVAPerCassaEsibilePerDecorrenza12Mesi", Apertura::Grave,
     "non \xe8 relativa ad un Incasso IVA di fattura con IVA differita esigibile per decorrenza 12 "
     "mesi da riportare nel registro dei corrispettivi."},
    {52, "FldTipoRegistroIVA=8 & FldIVAPerCassaEsibilePerDecorrenza12Mesi", Apertura::Grave,
     "non \xe8 relativa ad un Incasso IVA di fattura con IVA differita esigibile per decorrenza 12 "
     "mesi da riportare nel registro dei corrispettivi da ventilare."},
    {53, "FldTipoRegistroIVA=16,32 & FldIVAPerCassaEsibilePerDecorrenza12Mesi", Apertura::Grave,
     "non \xe8 relativa ad un Pagamento IVA di fattura con IVA differita esigibile per decorrenza "
     "12 mesi da riportare nei registri degli acquisti."},
    {54,
     "FldTipoRegistroIVA=64 | FldTipoRegistroIVA=1,2 & FldTipoMovimento=32 | "
     "FldTipoRegistroIVA=4,8 & FldTipoRegistroCorrispettivi=8,16,32,64 & FldTipoMovimento=32",
     Apertura::Grave,
     "non \xe8 relativa ad una operazione contabile o ad una operazione di vendita valida solo ai "
     "fini IVA."},
    {55, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64", Apertura::Acuta,
     "non \xe8 relativa ad una operazione contabile."},
    {56, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64,128", Apertura::Acuta,
     "non \xe8 relativa ad una operazione contabile o di incasso."},
    {57, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64,256", Apertura::Acuta,
     "non \xe8 relativa ad una operazione contabile o di pagamento."},
    {58, "FldTipoRegistroIVA=64 & FldTipoMovimento=128", Apertura::Acuta,
     "non \xe8 relativa ad una operazione di incasso."},
    {59, "FldTipoRegistroIVA=64 & FldTipoMovimento=256", Apertura::Acuta,
     "non \xe8 relativa ad una operazione di pagamento."},
    {60, "FldTipoRegistroIVA=64 & FldPagamentoGestioneScadenze=4", Apertura::Acuta,
     "non \xe8 relativa al pagamento di una scadenza attiva."},
    {61, "FldTipoRegistroIVA=64 & FldPagamentoGestioneScadenze=8", Apertura::Acuta,
     "non \xe8 relativa al pagamento di una scadenza passiva."},
    {62, "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=256", Apertura::Acuta,
     "non \xe8 relativa ad un corrispettivo o ad un corrispettivo di vendita di beni usati in "
     "regime globale."},
    {63, "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=128", Apertura::Acuta,
     "non \xe8 relativa ad un corrispettivo o ad un corrispettivo di vendita di beni usati in "
     "regime ordinario."},
    {64, "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=512", Apertura::Acuta,
     "non \xe8 relativa ad un corrispettivo o ad un corrispettivo di vendita di beni usati in "
     "regime forfetario."},
    {65,
     "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldFatturaAutotrasporto & !FldFatturaInSospeso "
     "& !FldIncassoPagamentoFatturaInSospeso & !FldFatturaIVAPerCassa & "
     "!FldIncassoPagamentoIVAPerCassa & !FldIVAPerCassaEsibilePerDecorrenza12Mesi & TipoAttivita#2",
     Apertura::Nessuna,
     "La causale selezionata \xe8 relativa a fatture di vendita per autotrasporto conto terzi "
     "(Legge n.271 del 3/8/1998), per cui non pu\xf2 essere utilizzata per attivit\xe0 di tipo "
     "professionista."},
    {66,
     "FldTipoRegistroIVA=2 & FldFatturaAutotrasporto & !FldFatturaInSospeso & "
     "!FldIncassoPagamentoFatturaInSospeso & !FldFatturaIVAPerCassa & "
     "!FldIncassoPagamentoIVAPerCassa & !FldIVAPerCassaEsibilePerDecorrenza12Mesi & TipoAttivita#2",
     Apertura::Nessuna,
     "La causale selezionata \xe8 relativa a note di credito di vendita per autotrasporto conto "
     "terzi (Legge n.271 del 3/8/1998), per cui non pu\xf2 essere utilizzata per attivit\xe0 di "
     "tipo professionista."},
    {67,
     "FldTipoRegistroIVA=1 & FldNotaDiVariazione & FldFatturaAutotrasporto & !FldFatturaInSospeso "
     "& !FldIncassoPagamentoFatturaInSospeso & !FldFatturaIVAPerCassa & "
     "!FldIncassoPagamentoIVAPerCassa & !FldIVAPerCassaEsibilePerDecorrenza12Mesi & TipoAttivita#2",
     Apertura::Nessuna,
     "La causale selezionata \xe8 relativa a note di debito di vendita per autotrasporto conto "
     "terzi (Legge n.271 del 3/8/1998), per cui non pu\xf2 essere utilizzata per attivit\xe0 di "
     "tipo professionista."},
    {68, "FldAutofattura", Apertura::Acuta, "non \xe8 relativa ad una operazione di autofattura."},
    {69, "FldTipoRegistroIVA=1,4,8 & !FldNotaDiVariazione & FldAutofattura", Apertura::Acuta,
     "non \xe8 relativa ad una operazione di autofattura da riportare nei registri delle vendite e "
     "dei corrispettivi."},
    {70, "FldTipoRegistroIVA=16 & !FldNotaDiVariazione & FldAutofattura", Apertura::Acuta,
     "non \xe8 relativa ad una operazione di autofattura da riportare nei registri degli "
     "acquisti."},
    {71, "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con split payment da riportare nel registro delle vendite."},
    {72, "FldTipoRegistroIVA=2 & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con split payment da riportare nel registro delle "
     "vendite."},
    {73, "FldTipoRegistroIVA=1 & FldNotaDiVariazione & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con split payment da riportare nel registro delle "
     "vendite."},
    {74, "FldTipoRegistroCorrispettivi=32,64 & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con split payment da riportare nei registri dei "
     "corrispettivi."},
    {75, "FldTipoRegistroCorrispettivi=8 & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con split payment da riportare nei registri dei "
     "corrispettivi."},
    {76, "FldTipoRegistroCorrispettivi=16 & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con split payment da riportare nei registri dei "
     "corrispettivi."},
    {77,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64) & "
     "FldSplitPayment",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura con split payment da riportare nei registri delle vendite e "
     "dei corrispettivi."},
    {78, "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8) & FldSplitPayment",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con split payment da riportare nei registri delle "
     "vendite e dei corrispettivi."},
    {79,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16) & "
     "FldSplitPayment",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con split payment da riportare nei registri delle "
     "vendite e dei corrispettivi."},
    {80, "FldTipoRegistroIVA=16,32 & !FldNotaDiVariazione & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con split payment da riportare nel registro degli "
     "acquisti."},
    {81, "FldTipoRegistroIVA=32 & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con split payment da riportare nel registro degli "
     "acquisti."},
    {82, "FldTipoRegistroIVA=16 & FldNotaDiVariazione & FldSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con split payment da riportare nel registro degli "
     "acquisti."},
    {83, "FldTipoRegistroIVA=16,32 & FldPagamentoFatturaSospesaSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad un pagamento IVA di fattuta sospesa con split payment da riportare nel "
     "registro degli acquisti."},
    {87, "FldTipoRegistroIVA=16,32 & !FldNotaDiVariazione & FldFatturaSospesaSplitPayment",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura IVA sospesa e split payment da riportare nel registro degli "
     "acquisti."},
    {88, "FldTipoRegistroIVA=32 & FldFatturaSospesaSplitPayment", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA sospesa e split payment da riportare nel "
     "registro degli acquisti."},
    {89, "FldTipoRegistroIVA=16 & FldNotaDiVariazione & FldFatturaSospesaSplitPayment",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA sospesa e split payment da riportare nel "
     "registro degli acquisti."},
    {90, "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con IVA MOSS da riportare nel registro delle vendite."},
    {91, "FldTipoRegistroIVA=2 & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA MOSS da riportare nel registro delle "
     "vendite."},
    {92, "FldTipoRegistroIVA=1 & FldNotaDiVariazione & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA MOSS da riportare nel registro delle "
     "vendite."},
    {93, "FldTipoRegistroCorrispettivi=32,64 & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con IVA MOSS da riportare nei registri dei corrispettivi."},
    {94, "FldTipoRegistroCorrispettivi=8 & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA MOSS da riportare nei registri dei "
     "corrispettivi."},
    {95, "FldTipoRegistroCorrispettivi=16 & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA MOSS da riportare nei registri dei "
     "corrispettivi."},
    {96,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64) & "
     "FldIVAMOSS",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura con IVA MOSS da riportare nei registri delle vendite e dei "
     "corrispettivi."},
    {97, "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8) & FldIVAMOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA MOSS da riportare nei registri delle "
     "vendite e dei corrispettivi."},
    {98,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16) & FldIVAMOSS",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA MOSS da riportare nei registri delle vendite "
     "e dei corrispettivi."},
    {99,
     "FldTipoRegistroIVA=64 & FldTipoMovimento#128 & FldTipoMovimento#256 & "
     "FldPagamentoGestioneScadenze=4",
     Apertura::Acuta, "non \xe8 relativa all'appoggio in banca di una scadenza attiva."},
    {100,
     "FldTipoRegistroIVA=64 & FldTipoMovimento#128 & FldTipoMovimento#256 & "
     "FldPagamentoGestioneScadenze=8",
     Apertura::Acuta, "non \xe8 relativa all'appoggio in banca di una scadenza passiva."},
    {101,
     "FldTipoRegistroIVA=64 & FldTipoMovimento#128 & FldTipoMovimento#256 & "
     "FldPagamentoGestioneScadenze=16",
     Apertura::Acuta, "non \xe8 relativa ad un giroconto di scadenza attiva insoluta."},
    {102,
     "FldTipoRegistroIVA=64 & FldTipoMovimento#128 & FldTipoMovimento#256 & "
     "FldPagamentoGestioneScadenze=32",
     Apertura::Acuta, "non \xe8 relativa ad un giroconto di scadenza passiva insoluta."},
    {103,
     "(FldTipoRegistroIVA=1,2 | FldTipoRegistroCorrispettivi=32,8,16) & (FldTipoMovimento#32 | "
     "FldFatturaAutotrasporto)",
     Apertura::Acuta, "non \xe8 relativa ad una fattura attiva."},
    {104, "FldTipoRegistroIVA=16,32 & FldTipoMovimento#32", Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti."},
    {105, "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=1,4,64 & FldTipoMovimento#32",
     Apertura::Acuta, "non \xe8 relativa ad un corrispettivo ad aliquota certa."},
    {106, "FldTipoRegistroIVA=8 & FldTipoRegistroCorrispettivi=2,4,64 & FldTipoMovimento#32",
     Apertura::Acuta, "non \xe8 relativa ad un corrispettivo da ventilare."},
    {107,
     "FldTipoRegistroIVA=64 & FldTipoMovimento#128 & FldTipoMovimento#256 & "
     "FldPagamentoGestioneScadenze=64",
     Apertura::Acuta, "non \xe8 relativa ad un giroconto di scadenza attiva rinnovata."},
    {108,
     "FldTipoRegistroIVA=64 & FldTipoMovimento#128 & FldTipoMovimento#256 & "
     "FldPagamentoGestioneScadenze=128",
     Apertura::Acuta, "non \xe8 relativa ad un giroconto di scadenza passiva rinnovata."},
    {109, "FldTipoRegistroIVA=16,32 & !FldNotaDiVariazione & CinqueFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti."},
    {110, "FldTipoRegistroIVA=32 & CinqueFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nel registro degli acquisti."},
    {111, "FldTipoRegistroIVA=16 & FldNotaDiVariazione & CinqueFlagFalsi", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nel registro degli acquisti."},
    {112,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64 | "
     "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati | "
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nei registri delle vendite e dei corrispettivi "
     "o una fattura relativa ai beni usati."},
    {113,
     "(FldTipoRegistroIVA=16,32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) "
     "& !FldNotaDiVariazione & CinqueFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti o una fattura "
     "relativa ai beni usati."},
    {114,
     "(FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati | "
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nei registri  dei corrispettivi o una fattura "
     "relativa ai beni usati."},
    {115,
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati & !FldNotaDiVariazione & "
     "CinqueFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una fattura di beni usati."},
    {116,
     "(FldTipoRegistroIVA=1,2 | FldTipoRegistroIVA=64 & ProvaBeniUsati | "
     "FldTipoRegistroCorrispettivi=32,8,16) & (FldTipoMovimento#32 | FldFatturaAutotrasporto) | "
     "FldTipoRegistroIVA=4 & FldTipoMovimento=32 & ProvaBeniUsati",
     Apertura::Acuta, "non \xe8 relativa ad una fattura attiva."},
    {117,
     "(FldTipoRegistroIVA=16,32 | FldTipoRegistroIVA=64 & ProvaBeniUsati) & FldTipoMovimento#32",
     Apertura::Acuta, "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti."},
    {118,
     "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8 | "
     "FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati & FldTipoRegistroIVA=4 & "
     "FldTipoMovimento=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & "
     "SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nei registri delle vendite e dei "
     "corrispettivi o una nota di credito relativa ai beni usati."},
    {119,
     "(FldTipoRegistroIVA=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & "
     "CinqueFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nel registro degli acquisti o una nota "
     "di credito relativa ai beni usati."},
    {120,
     "(FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati & FldTipoRegistroIVA=4 & "
     "FldTipoMovimento=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & "
     "SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di credito relativa ai beni usati."},
    {121, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di credito relativa ai beni usati."},
    {122,
     "FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16 | "
     "(FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati & FldTipoRegistroIVA=4 & "
     "FldTipoMovimento=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & "
     "SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nei registri delle vendite e dei "
     "corrispettivi o una nota di debito relativa ai beni usati."},
    {123,
     "(FldTipoRegistroIVA=16 & FldNotaDiVariazione | FldTipoRegistroIVA=64 & "
     "FldTipoMovimento=16,64 & ProvaBeniUsati) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nel registro degli acquisti o una nota "
     "di debito relativo ai beni usati."},
    {124,
     "(FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati & FldTipoRegistroIVA=4 & "
     "FldTipoMovimento=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati) & "
     "SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di debito relativa ai beni usati."},
    {125, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaBeniUsati & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di credito relativo ai beni usati."},
    {126,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64 | "
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nei registri delle vendite e dei corrispettivi "
     "o una fattura di agenzia di viaggio."},
    {127,
     "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8 | FldTipoRegistroIVA=64 & "
     "FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nei registri delle vendite e dei "
     "corrispettivi o una nota di credito di agenzia di viaggio."},
    {128,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16 | "
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nei registri delle vendite e dei "
     "corrispettivi o una nota di debito di agenzia di viaggio."},
    {129,
     "(FldTipoRegistroIVA=16,32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "ProvaAgenzieDiViaggio) & !FldNotaDiVariazione & CinqueFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti o una fattura di "
     "agenzia di viaggio."},
    {130,
     "(FldTipoRegistroIVA=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "ProvaAgenzieDiViaggio) & CinqueFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nel registro degli acquisti o una nota "
     "di credito relativa ad agenzia di viaggio."},
    {131,
     "(FldTipoRegistroIVA=16 & FldNotaDiVariazione | FldTipoRegistroIVA=64 & "
     "FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nel registro degli acquisti o una nota "
     "di debito di agenzia di viaggio."},
    {132, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una fattura di agenzia di viaggio."},
    {133, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di credito di agenzia di viaggio."},
    {134, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di debito di agenzia di viaggio."},
    {135,
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio & "
     "!FldNotaDiVariazione & CinqueFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una fattura di agenzia di viaggio."},
    {136, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di credito di agenzia di viaggio."},
    {137, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio & SeiFlagFalsi",
     Apertura::Acuta, "non \xe8 relativa ad una nota di debito di agenzia di viaggio."},
    {138,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64 | "
     "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati | "
     "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & (ProvaAgenzieDiViaggio | ProvaBeniUsati)) & "
     "SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nei registri delle vendite e dei corrispettivi "
     "o una fattura relativa ai beni usati o una fattura di agenzia di viaggio."},
    {139,
     "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8 | "
     "FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati & FldTipoRegistroIVA=4 & "
     "FldTipoMovimento=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "(ProvaAgenzieDiViaggio | ProvaBeniUsati)) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nei registri delle vendite e dei "
     "corrispettivi o una nota di credito di beni usati o agenzia di viaggio."},
    {140,
     "FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16 | "
     "(FldTipoRegistroCorrispettivi=128,256,512 & ProvaBeniUsati & FldTipoRegistroIVA=4 & "
     "FldTipoMovimento=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "(ProvaAgenzieDiViaggio | ProvaBeniUsati)) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nei registri delle vendite e dei "
     "corrispettivi o una nota di debito di beni usati o agenzia diu viaggio."},
    {141,
     "(FldTipoRegistroIVA=16,32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "(ProvaAgenzieDiViaggio | ProvaBeniUsati)) & !FldNotaDiVariazione & CinqueFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti o una fattura "
     "relativa ai beni usati."},
    {142,
     "(FldTipoRegistroIVA=32 | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "(ProvaAgenzieDiViaggio | ProvaBeniUsati)) & CinqueFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito da riportare nel registro degli acquisti o una nota "
     "di credito di agenzia di viaggio o di beni usati."},
    {143,
     "(FldTipoRegistroIVA=16 & FldNotaDiVariazione | FldTipoRegistroIVA=64 & "
     "FldTipoMovimento=16,64 & (ProvaAgenzieDiViaggio | ProvaBeniUsati)) & SeiFlagFalsi",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito da riportare nel registro degli acquisti o una nota "
     "di debito di agenzia di viaggio o di beni usati."},
    {144,
     "(FldTipoRegistroIVA=16,32 | FldTipoRegistroIVA=64 & (ProvaAgenzieDiViaggio | "
     "ProvaBeniUsati)) & FldTipoMovimento#32",
     Apertura::Acuta, "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti."},
    {145,
     "FldTipoRegistroIVA=16,32 & FldTipoMovimento#32 | FldTipoRegistroIVA=64 & "
     "FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio",
     Apertura::Acuta, "non \xe8 relativa ad una fattura da riportare nel registro degli acquisti."},
    {146,
     "(FldTipoRegistroIVA=1,2 | FldTipoRegistroIVA=64 & ProvaBeniUsati | "
     "FldTipoRegistroCorrispettivi=32,8,16) & (FldTipoMovimento#32 | FldFatturaAutotrasporto) | "
     "FldTipoRegistroIVA=4 & FldTipoMovimento=32 & ProvaBeniUsati | FldTipoRegistroIVA=64 & "
     "FldTipoMovimento=16,64 & ProvaAgenzieDiViaggio",
     Apertura::Acuta, "non \xe8 relativa ad una fattura attiva."},
    {147,
     "(FldTipoRegistroIVA=1,2 | FldTipoRegistroCorrispettivi=32,8,16) & (FldTipoMovimento#32 | "
     "FldFatturaAutotrasporto) | FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & "
     "ProvaAgenzieDiViaggio",
     Apertura::Acuta, "non \xe8 relativa ad una fattura attiva."},
    {148, "FldTipoRegistroIVA=4 & FldTipoRegistroCorrispettivi=1 & FldTipoMovimento#32",
     Apertura::Acuta, "non \xe8 relativa ad un corrispettivo ad aliquota certa."},
    {149, "FldTipoRegistroIVA=8 & FldTipoRegistroCorrispettivi=2 & FldTipoMovimento#32",
     Apertura::Acuta, "non \xe8 relativa ad un corrispettivo da ventilare."},
    {150, "FldTipoRegistroIVA=64 & FldTipoMovimento=128,256 & FldPagamentoGestioneScadenze=16",
     Apertura::Acuta,
     "non \xe8 relativa ad un giroconto di scadenza attiva insoluta gi\xe0 incassate."},
    {151, "FldTipoRegistroIVA=64 & FldTipoMovimento=128,256 & FldPagamentoGestioneScadenze=32",
     Apertura::Acuta,
     "non \xe8 relativa ad un giroconto di scadenza passiva insoluta gi\xe0 pagate."},
    {152, "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con IVA IOSS da riportare nel registro delle vendite."},
    {153, "FldTipoRegistroIVA=2 & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA IOSS da riportare nel registro delle "
     "vendite."},
    {154, "FldTipoRegistroIVA=1 & FldNotaDiVariazione & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA IOSS da riportare nel registro delle "
     "vendite."},
    {155, "FldTipoRegistroCorrispettivi=32,64 & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una fattura con IVA IOSS da riportare nei registri dei corrispettivi."},
    {156, "FldTipoRegistroCorrispettivi=8 & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA IOSS da riportare nei registri dei "
     "corrispettivi."},
    {157, "FldTipoRegistroCorrispettivi=16 & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA IOSS da riportare nei registri dei "
     "corrispettivi."},
    {158,
     "(FldTipoRegistroIVA=1 & !FldNotaDiVariazione | FldTipoRegistroCorrispettivi=32,64) & "
     "FldIVAIOSS",
     Apertura::Acuta,
     "non \xe8 relativa ad una fattura con IVA IOSS da riportare nei registri delle vendite e dei "
     "corrispettivi."},
    {159, "(FldTipoRegistroIVA=2 | FldTipoRegistroCorrispettivi=8) & FldIVAIOSS", Apertura::Acuta,
     "non \xe8 relativa ad una nota di credito con IVA IOSS da riportare nei registri delle "
     "vendite e dei corrispettivi."},
    {160,
     "(FldTipoRegistroIVA=1 & FldNotaDiVariazione | FldTipoRegistroCorrispettivi=16) & FldIVAIOSS",
     Apertura::Acuta,
     "non \xe8 relativa ad una nota di debito con IVA IOSS da riportare nei registri delle vendite "
     "e dei corrispettivi."},
    {161, "FldTipoRegistroIVA=64 & FldTipoMovimento=16,64 & !FldRisconti", Apertura::Acuta,
     "non \xe8 relativa ad una operazione contabile."},
};

// Each row holds a typology and then the two values that generiDi hands to GeneriSchema, in that
// order. One of the two is zero in every row. The messages of the rules show the pattern: 112
// speaks of a fattura in the sales registers and has {1, 0}, 113 of a fattura in the purchase
// register and has {0, 1}, 118 of a nota di credito and has {2, 0}, 122 of a nota di debito and
// has {4, 0}. The typologies listed are exactly those whose condition in kRegole uses
// ProvaBeniUsati, so a rule that gains or loses that term needs the matching change here.
constexpr int kTipologieBeniUsati[][3] = {
    {112, 1, 0}, {114, 1, 0}, {116, 1, 0}, {138, 1, 0}, {146, 1, 0}, {118, 2, 0},
    {120, 2, 0}, {139, 2, 0}, {122, 4, 0}, {124, 4, 0}, {140, 4, 0}, {113, 0, 1},
    {115, 0, 1}, {117, 0, 1}, {141, 0, 1}, {144, 0, 1}, {119, 0, 2}, {121, 0, 2},
    {142, 0, 2}, {123, 0, 4}, {125, 0, 4}, {143, 0, 4},
};

// Same layout as the table above, for the typologies whose condition uses ProvaAgenzieDiViaggio.
// Eight typologies, 138 to 144 and 146, accept both proofs; they stand in both tables with the
// same pair of values, so a change to one of them has to be made twice. The pair also carries what
// the condition alone cannot express: 132, 133, 134, 136 and 137 share one identical condition
// text, yet map to {1, 0}, {2, 0}, {4, 0}, {0, 2} and {0, 4}.
constexpr int kTipologieAgenzieDiViaggio[][3] = {
    {126, 1, 0}, {132, 1, 0}, {138, 1, 0}, {146, 1, 0}, {147, 1, 0}, {127, 2, 0},
    {133, 2, 0}, {139, 2, 0}, {128, 4, 0}, {134, 4, 0}, {140, 4, 0}, {129, 0, 1},
    {135, 0, 1}, {141, 0, 1}, {144, 0, 1}, {145, 0, 1}, {130, 0, 2}, {136, 0, 2},
    {142, 0, 2}, {131, 0, 4}, {137, 0, 4}, {143, 0, 4},
};

// Shared lookup behind the two public genre functions. Taking the table by reference to array lets
// the compiler deduce the row count N, so rows can be added without a separate length to keep up
// to date. The width of three is part of the signature, and a table with another number of columns
// would not compile here.
template <std::size_t N>
GeneriSchema generiDi(const int (&tabella)[N][3], int tipologia) {
    // The scan is linear because the rows are grouped by genre and not sorted by typology: in
    // kTipologieBeniUsati 146 comes before 118, so a binary search like the one used on kRegole
    // would miss entries. The first match wins. No typology occurs twice within a table today, and
    // a second row for the same one would be ignored without any notice. For example, 118 in
    // kTipologieBeniUsati matches at the sixth row, {118, 2, 0}, and yields {2, 0}.
    for (const auto& riga : tabella)
        if (riga[0] == tipologia) return {riga[1], riga[2]};
    // A typology that is absent from the table gives a default GeneriSchema and not an error. The
    // caller cannot tell from it whether the typology has a rule that does not concern this table,
    // such as 71, or has no rule at all, such as 85.
    return {};
}

// The conditions, read once: the rules are data and a reading fault is a fault of the table.
const std::vector<CondizioneCausale>& condizioni() {
    // A function-local static is initialised on the first call, and the language makes that
    // initialisation happen once even when several threads arrive together. The first check of a
    // known typology therefore pays for reading all the conditions, not just its own. If the
    // reading of one condition throws, the exception reaches that caller, the static stays
    // uninitialised and the next call starts over from the first row, so a single bad condition
    // blocks the checks of the other typologies too.
    static const std::vector<CondizioneCausale> lette = [] {
        // Built in a local vector inside the lambda so that the static itself can be const: nobody
        // can add, remove or reorder conditions after the reading, which the lookup by position
        // depends on.
        std::vector<CondizioneCausale> v;
        // The final size is known beforehand, 157 rows, so one allocation is enough and the
        // conditions already built are not moved while the list grows.
        v.reserve(std::size(kRegole));
        // Exactly one condition is added for each row, in table order, with none skipped. That
        // keeps element i of the vector paired with kRegole[i], which is the sole link between
        // them, since the parsed condition is not stored with its typology here. Leaving out a
        // row, for example one with a trivial condition, would shift the later ones and make
        // fnVerificaTipologia evaluate the condition of one typology and report the message of
        // another.
        for (const auto& r : kRegole)
            v.emplace_back(r.condizione);
        // The vector leaves the lambda by move or with the copy elided, so the conditions are not
        // read or duplicated a second time when they become the static.
        return v;
    }();
    // The reference stays valid for as long as the static lives, which is until the program shuts
    // down. Code that runs during the destruction of other static objects should not count on it.
    return lette;
}

}  // namespace

// Finds the row of a typology, or returns nullptr if there is none. The numbering has a gap, since
// 83 is followed by 87, so the position cannot be computed from the number: typology 83 is at
// index 81, but 87 is at index 82 and not 85. The pointer leads into the constant table, remains
// valid for the whole run and must not be freed. fnVerificaTipologia also relies on its being an
// address inside kRegole, so returning the address of a copy would break the index it derives.
const RegolaTipologia* fnRegolaTipologia(int tipologia) {
    // lower_bound needs the rows in increasing order of typology and returns the first one that is
    // not smaller than the number sought. A row inserted out of order would not be reported by the
    // compiler; it would just make some searches miss. The comparison takes a rule on the left and
    // a plain number on the right because that is how lower_bound calls it, which avoids building
    // a dummy rule for the search. With 157 rows it takes about eight comparisons.
    const auto it =
        std::lower_bound(std::begin(kRegole), std::end(kRegole), tipologia,
                         [](const RegolaTipologia& r, int t) { return r.tipologia < t; });
    // The search gives a position even when the typology does not exist, so the number found has
    // to be compared. For 85 it stops at the row of 87, the numbers differ and the result is
    // nullptr; for 1, or for a negative number, it stops at the first row, which is 2, with the
    // same outcome. For 200 it reaches the end of the table, and there the test against std::end
    // must come first, because that position cannot be read.
    return it != std::end(kRegole) && it->tipologia == tipologia ? it : nullptr;
}

// Gives access to the whole table as a pointer and a length, for callers that go through the rules
// instead of asking for one. The rows are contiguous and in increasing order of typology, and the
// valid ones run from the returned pointer up to, but not including, that pointer plus quante.
// They belong to this module and are read-only.
const RegolaTipologia* fnRegoleTipologia(std::size_t& quante) {
    // Whatever the caller had in quante is overwritten. The count is the number of rows and not
    // the highest typology: there are 157 rows while the last typology is 161, so a loop must use
    // the count for positions and read the typology from each row. Subtracting 2 from the number
    // works only up to 83; for 87 it would give index 85, which holds typology 90.
    quante = std::size(kRegole);
    // The array decays to a pointer to its first row, which is why the length has to travel
    // separately in quante.
    return kRegole;
}

// Composes the full sentence for a rule without evaluating anything, so it can be used on a row
// obtained from either lookup function, even when no causale is at hand. The accented letters are
// single bytes, such as \xe8 for è and \xe9 for é, as in Latin-1 and Windows-1252. The resulting
// string is therefore not valid UTF-8, and whoever displays or stores it must treat it as
// single-byte text or convert it first.
std::string fnMessaggioRegola(const RegolaTipologia& regola) {
    // The field apertura decides whether the text of the row is the end of a sentence or a whole
    // sentence. A new row has to agree with it: a text beginning with a lower-case "non è
    // relativa" needs one of the two openings, while a text that already starts with "La causale
    // selezionata" would repeat those words if it were given one.
    switch (regola.apertura) {
        // The text of these rows states the fact that makes the causale unsuitable, so it must
        // read as the reason after "poiché". That is why rule 3, whose condition is !Blindata, has
        // the affirmative text "risulta essere blintata.", while rule 2, whose condition is
        // Blindata, has the negative one.
        case Apertura::Acuta:
            // The explicit std::string makes the + a string concatenation; two plain character
            // pointers could not be added. The blank at the end of the opening separates it from
            // the text of the row, which starts directly with a word. It also closes the escape: a
            // \x sequence takes in every hexadecimal digit that follows, so a letter from a to f
            // placed right after \xe9 would be read as part of the number.
            return std::string("La causale selezionata non \xe8 congruente, poich\xe9 ") +
                   regola.testo;
        // Used by the rows from 22 to 54. The opening differs from the one above by a single byte,
        // \xe8 in place of \xe9 at the end of "poich", so merging the two branches would change
        // the text that these typologies produce.
        case Apertura::Grave:
            // For rule 23 the result is the opening followed by "non è relativa ad una nota di
            // credito con IVA non esigibile da riportare in detrazione nel registro delle
            // vendite."; the full stop comes from the row, so nothing is appended here.
            return std::string("La causale selezionata non \xe8 congruente, poich\xe8 ") +
                   regola.testo;
        // Only rules 65, 66 and 67 have no opening. They concern road haulage documents, and their
        // text is a complete sentence that says the causale cannot be used for an activity of the
        // professionista type, so it would make no sense after "non è congruente, poiché".
        case Apertura::Nessuna:
            // Leaves the switch for the return below it, which also covers a value of apertura
            // outside the three cases. The switch has no default label, so compilers that warn
            // about unhandled enumerators can point here when a new Apertura is added.
            break;
    }
    // The text of the row becomes the whole message, unchanged, and is copied into a string that
    // the caller owns.
    return regola.testo;
}

// The result is reversed with respect to a usual success value: an empty optional means there is
// nothing to report, while a filled one carries the message for a causale that fails its rule. A
// caller that writes if (result) is therefore entering the failure branch. The causale is passed
// by non-const reference because the evaluation receives it that way, so a caller should not
// assume from this signature that it is left untouched.
std::optional<std::string> fnVerificaTipologia(int tipologia, CausaleInVerifica& causale) {
    // The row is needed twice, first for its position, which selects the condition, and then for
    // its message, so one search serves both and the two cannot refer to different typologies.
    const RegolaTipologia* regola = fnRegolaTipologia(tipologia);
    // A number without a rule, such as 85 or 200, gives the same empty result as a causale that
    // satisfies its rule. A caller that must tell the two apart has to ask fnRegolaTipologia
    // first. The test must also precede the subtraction below, which has no meaning on a null
    // pointer, and it lets an unknown typology return without causing the conditions to be read.
    if (regola == nullptr) return std::nullopt;
    // Subtracting the start of the array from the address of the row gives its position in rows,
    // not in bytes. It is never negative, since the pointer comes from a search in this same
    // array, so the cast to an unsigned type loses nothing. For typology 71 the position is 69,
    // and for 161, the last one, it is 156.
    const auto indice = static_cast<std::size_t>(regola - kRegole);
    // The condition describes the causale that is accepted, so a true result ends the check with
    // no message. The index needs no range test because the vector has one element for each row.
    // The conditions are reached through a const reference and shared by all calls, so an
    // evaluation has to keep its working data in the causale or in local variables and not in the
    // condition object.
    if (condizioni()[indice].verificata(causale)) return std::nullopt;
    // Reached only when the condition is false. With typology 71, whose condition is
    // "FldTipoRegistroIVA=1 & !FldNotaDiVariazione & FldSplitPayment", a causale without split
    // payment gets "La causale selezionata non è congruente, poiché non è relativa ad una fattura
    // con split payment da riportare nel registro delle vendite." The message is the same
    // whichever part of the condition failed.
    return fnMessaggioRegola(*regola);
}

// Looks only at the used goods table and does not check any causale. For 112 it gives {1, 0} and
// for 143 {0, 4}; for 126, which concerns travel agencies alone, it gives the default value.
GeneriSchema fnGeneriBeniUsati(int tipologia) {
    // The table is passed as an array and not as a pointer, since generiDi needs its bound to know
    // where the rows end.
    return generiDi(kTipologieBeniUsati, tipologia);
}

// Counterpart of the function above for travel agencies. The two answers are independent: 147 has
// genres here and none for used goods, 112 the opposite, and 138 gets {1, 0} from both, so a
// caller interested in both subjects has to ask twice.
GeneriSchema fnGeneriAgenzieDiViaggio(int tipologia) {
    // Choosing the table is the whole difference between the two functions. Passing the other one
    // would still compile, since both have the same shape, and would go unnoticed for the eight
    // typologies that they share.
    return generiDi(kTipologieAgenzieDiViaggio, tipologia);
}

}  // namespace kal::archivi
