# A run that must fail: the logo scene shows no such label.
wait 0.5
expect-text Text_title 江湖
