@echo off
rem Asks for the user's own function and starts numerika with it: a double-click is enough.
setlocal EnableDelayedExpansion
cd /d "%~dp0"
:znovu
set "funkce="
echo Vlastni funkce f(x) se pise jako na papire, napr. x^2 - 2, 2x sin x, e^-x + 1.
set /p "funkce=Zadejte funkci (prazdny radek ukonci): "
if not defined funkce goto konec
rem Delayed expansion hands the text over as typed, with ^ | & and % in it.
"%~dp0numerika.exe" --funkce "!funkce!"
rem Status 2: the function was refused, its message is above; ask again.
if errorlevel 2 goto znovu
:konec
endlocal
