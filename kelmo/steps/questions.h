// Questions for the run parameters that read the same in several programs.
#pragma once

#include "common/run_parameters.h"

// Defines shared questions as constants that tie a text to a member of RunParameters. The tie is a
// pointer to the member and not to an object, so one question can serve whichever run a program
// has at hand. An editor item wraps such a question together with the label of its menu line. A
// change to a text here reaches every program that includes it.
inline const ParameterQuestion SPEED_QUESTION{"Please input the rotational speed (RPM) ",
                                              &RunParameters::rotor_speed};
inline const ParameterQuestion TEMPERATURE_QUESTION{"Please input the temperature (°C) ",
                                                    &RunParameters::temperature_k};
inline const ParameterQuestion BASELINE_QUESTION{"Please input your baseline absorbance",
                                                 &RunParameters::baseline_absorbance};
inline const ParameterQuestion MENISCUS_QUESTION{"Please input your meniscus position (cm)",
                                                 &RunParameters::meniscus_radius};
inline const ParameterQuestion BOTTOM_QUESTION{"Please input the cell bottom (cm)",
                                               &RunParameters::cell_bottom};

// Both comment questions share this text, so that they cannot drift apart. The view refers to a
// literal, which lasts as long as the program.
inline constexpr std::string_view COMMENT_REQUEST = "Input a comment (without comma) if you like to ";
// The request is passed as a line of the third field and not as the prompt. A second line follows
// it here, which the interference question does not have.
inline const ParameterQuestion ABSORPTION_COMMENT_QUESTION{
    "", &RunParameters::run_comment, {COMMENT_REQUEST, ""}};
inline const ParameterQuestion INTERFERENCE_COMMENT_QUESTION{
    "", &RunParameters::run_comment, {COMMENT_REQUEST}};

// In the editor.
inline const ParameterQuestion EDIT_MENISCUS{"Meniscus position (cm) ", &RunParameters::meniscus_radius};
inline const ParameterQuestion EDIT_BOTTOM{"Cell bottom (cm) ", &RunParameters::cell_bottom};
// The number in angle brackets is plain text within the label, so a menu that uses this item has
// to keep its place in step with it.
inline const EditorItem RUN_NUMBER_ITEM{"<6> Your run number is : ",
                                        {"Run number ", &RunParameters::run_number}};
inline const EditorItem BASELINE_ITEM{"<7> Your baseline absorbance is :",
                                      {"Your baseline absorbance ", &RunParameters::baseline_absorbance}};
inline const EditorItem ABSORPTION_BOTTOM_ITEM{"<8> Your cell bottom is :",
                                               {"Your cell bottom ", &RunParameters::cell_bottom}};
