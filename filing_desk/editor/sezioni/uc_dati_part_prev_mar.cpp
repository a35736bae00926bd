#include "filing_desk/editor/sezioni/uc_dati_part_prev_mar.hpp"

#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INTERO = 1;
constexpr int IMPORTO = 7;
constexpr const char* DAL_2015 =
    ": campo utilizzabile a partire dalle denunce di competenza Gennaio 2015";

ControlloDati input(int indice, const char* campo, const char* etichetta, int riquadro, int tipo) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = riquadro;
    c.tipoInput = tipo;
    c.lunghezza = tipo == IMPORTO ? 9 : 2;
    c.decimali = 0;
    return c;
}

DefinizioneSezione definizione() {
    using I = ucDatiPart_PrevMar::Input;
    DefinizioneSezione d;
    d.classe = "ucDatiPart_PrevMar";
    d.didascalia = "PrevMarinara";
    d.riquadri = {"Previdenza marinara - Fino a Dicembre 2014", "Previdenza marinara - Dal 2015"};
    d.soloMeseCorrente = true;
    d.controlli = {
        input(I::RetrMedia, "TPMARRETR", "Retribuzione media giornaliera", 0, IMPORTO),
        input(I::CompFisse, "TPPMCOMPRETFIS", "Componenti fisse retribuzione", 1, IMPORTO),
        input(I::CompVariabili, "TPPMCOMPRETVAR", "Componenti variabili retribuzione", 1, IMPORTO),
        input(I::CompStraord, "TPPMCOMPRETSTR", "Componenti straordinari retribuzione", 1, IMPORTO),
        input(I::GiornoSbarco, "TPPMGIOSBARCO", "Giorno sbarco", 1, INTERO),
        {.tipo = ControlloDati::Tipo::Check,
         .indice = 0,
         .campo = "TPPMCONTRINDAZ",
         .etichetta = "&Contratto aziendale/individuale",
         .riquadro = 1}};
    return d;
}

}  // namespace

ucDatiPart_PrevMar::ucDatiPart_PrevMar() : SectionFrame(definizione()) {
    KalCheck(0)->setProperty("KalHelp", QStringLiteral("Contratto individuale"));
}

bool ucDatiPart_PrevMar::fnControlliSezione(cValidate& cVal) {
    // Every fault is listed; the messages name the field alone. Only the record's year tells the
    // declarations before 2015 from the later ones; the month serves the landing day.
    bool valido = true;
    const long anno = intero("TPANNO");
    const long mese = intero("TPMESE");
    if (!vuoto("TPPMGIOSBARCO") &&
        intero("TPPMGIOSBARCO") >
            fnGiorniDelMese(static_cast<int16_t>(mese), static_cast<int16_t>(anno)))
        errore(cVal, valido, 2, "Giorno sbarco: valore non valido", KalInput(GiornoSbarco), -1);
    if (anno <= 2014) {
        struct Dal2015 {
            const char* campo;
            const char* etichetta;
            QWidget* controllo;
        };
        for (const Dal2015& c : {
                 Dal2015{"TPPMCOMPRETFIS", "Componenti fisse retribuzione", KalInput(CompFisse)},
                 Dal2015{"TPPMCOMPRETVAR", "Componenti variabili retribuzione",
                         KalInput(CompVariabili)},
                 Dal2015{"TPPMCOMPRETSTR", "Componenti straordinari retribuzione",
                         KalInput(CompStraord)},
             })
            if (!vuoto(c.campo))
                errore(cVal, valido, 1, std::string(c.etichetta) + DAL_2015, c.controllo, -1);
        if (valore("TPPMCONTRINDAZ") == "S")
            errore(cVal, valido, 1, std::string("Contratto aziendale/individuale") + DAL_2015,
                   KalCheck(0), -1);
        if (!vuoto("TPPMGIOSBARCO"))
            errore(cVal, valido, 1, std::string("Giorno sbarco") + DAL_2015, KalInput(GiornoSbarco),
                   -1);
    } else if (!vuoto("TPMARRETR")) {
        errore(cVal, valido, 1,
               "Retribuzione media giornaliera: campo non pi\xF9 utilizzabile a partire dalle "
               "denunce di competenza Gennaio 2015",
               KalInput(RetrMedia), -1);
    }
    return valido;
}

}  // namespace kal::desk::editor
